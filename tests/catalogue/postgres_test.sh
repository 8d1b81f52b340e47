#!/usr/bin/env bash
# The catalogue's server tests again on PostgreSQL: a temporary cluster in a temporary folder,
# run as the unprivileged user skipmoor-test (made here when missing; PostgreSQL refuses to run
# as root), listening only on a Unix socket in that folder, torn down at the end.
# usage: postgres_test.sh CATALOGUE_TESTS [GTEST_ARGS...]
set -euo pipefail
tests="$1"
shift
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
[ -x "$bin/initdb" ] || { echo "postgres_test: PostgreSQL is not installed (scripts/install-deps)" >&2; exit 1; }
user=skipmoor-test
if ! id -u "$user" >/dev/null 2>&1; then
  useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
fi
as_user() { if [ "$(id -u)" -eq 0 ]; then runuser -u "$user" -- "$@"; else "$@"; fi; }

folder="$(mktemp -d /tmp/skipmoor-pg.XXXXXX)"
chmod 755 "$folder"
[ "$(id -u)" -ne 0 ] || chown "$user" "$folder"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
stop() {
  as_user "$bin/pg_ctl" -D "$folder/cluster" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$folder"
}
trap stop EXIT

as_user "$bin/initdb" -D "$folder/cluster" -U "$user" --auth=trust -E UTF8 >"$folder/initdb.log" 2>&1 ||
  { cat "$folder/initdb.log" >&2; exit 1; }
as_user "$bin/pg_ctl" -D "$folder/cluster" -l "$folder/server.log" -w \
  -o "-k $folder -p $port -c listen_addresses= -c fsync=off -c max_connections=200" start >/dev/null ||
  { cat "$folder/server.log" >&2; exit 1; }

export SKIPMOOR_TEST_PG_HOST="$folder" SKIPMOOR_TEST_PG_PORT="$port" SKIPMOOR_TEST_PG_USER="$user"
"$tests" "$@"
