// The store's upload queue as workers use it, on SQLite (or PostgreSQL under postgres_test.sh):
// a claimed upload is no other worker's until its claim is stale, when a worker that died is
// taken to have left it.
#include <gtest/gtest.h>

#include "catalogue/catalogue_store.h"
#include "catalogue_server.h"

namespace {

using Skipmoor::Catalogue::CatalogueStore;

TEST(CatalogueStore, AClaimedUploadGoesToAnotherWorkerOnlyOnceItsClaimIsStale) {
    const Engine::TemporaryFolder folder;
    const std::string database = CatalogueTests::FreshDatabase();
    CatalogueStore store(database.empty() ? (folder.Path() / "c.db").string() : database, 2);
    store.CreateSchema();
    const int64_t first = store.AddLevel({"A", "a", "code A", "t", "127.0.0.1", 100});
    const int64_t second = store.AddLevel({"B", "b", "code B", "t", "127.0.0.1", 100});

    const auto claimed = store.Claim(1000, 400);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->Id, first);
    EXPECT_EQ(claimed->Code, "code A");
    EXPECT_EQ(store.Claim(1001, 401)->Id, second) << "the first is held";
    EXPECT_FALSE(store.Claim(1002, 402)) << "both are held";
    // Ten minutes on, the first worker has not finished: it died, and the upload is taken again.
    EXPECT_EQ(store.Claim(1601, 1001)->Id, first);
    store.Reject(first, "checked");
    EXPECT_EQ(store.Find(first)->State, "rejected");
    EXPECT_EQ(store.Claim(2000, 1700)->Id, second);
    EXPECT_EQ(store.Publish(second, 3.5, "hash"), "published");
    EXPECT_FALSE(store.Claim(9000, 8999)) << "nothing pending is left";
}

}  // namespace
