#!/bin/sh
# A playtest run killed by its PID, with INT, TERM or KILL, leaves none of the processes it
# started running: each asked to be killed when its parent ends.
set -u
tool=$1
for signal in INT TERM KILL; do
    "$tool" playtest 1 100000 --jobs 3 >/dev/null 2>&1 &
    pid=$!
    children=""
    for _ in $(seq 100); do
        children=$(cat /proc/$pid/task/$pid/children 2>/dev/null)
        [ -n "$children" ] && break
        sleep 0.05
    done
    if [ -z "$children" ]; then
        echo "SIG$signal: the run started no child"
        kill -KILL $pid
        exit 1
    fi
    kill -$signal $pid
    wait $pid
    sleep 0.5
    for child in $children; do
        state=$(awk '{print $3}' /proc/$child/stat 2>/dev/null)
        if [ -n "$state" ] && [ "$state" != Z ]; then
            echo "SIG$signal: child $child of the killed run is still there ($state)"
            kill -KILL $child
            exit 1
        fi
    done
done
echo "no child outlived its run"
