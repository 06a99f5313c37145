/*
 * Exercises the object pool behind the visual effects, and then the panning of the map view. The
 * fixture fills a cache of "puff" copies with a first zero-length step. The tests then draw
 * objects through the static Spawner::Spawn, give them back through Spawner::Destroy, and look at
 * the cache and at activeCachedObjects to see what was reused. The panning test stands apart: it
 * builds its own screen and scene for each screen shape and feeds pointer events straight to
 * ObjectMove.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "world/ObjectMove.h"
#include "world/Spawner.h"
#include "world/TileEffect.h"

namespace {

// A pool of three copies of a plain "puff" template, and an unpooled "spark".
class EffectPoolTest : public ::testing::Test {
  protected:
    // The cache record has to be in the list before the step below, because that step creates its
    // copies.
    EffectPoolTest() {
        for (const char* name : {"puff", "spark"}) {
            // The factory runs long after this loop has ended, so it captures the pointer by
            // value; the string literal it points to lives as long as the program.
            scene_.prefabs().Register(
                name, [name](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
                    return s.CreateObject(name, parent);
                });
        }
        pool_ = &scene_.CreateObject("Spawner").AddComponent<Spawner>();
        pool_->caches.push_back({"puff", 3, {}, 0});
        scene_.Step(0);  // the caches fill
    }

    // Position and rotation differ from zero, so a test that reads them back can tell that the
    // spawn applied them.
    engine::GameObject& Spawn(const char* name) {
        engine::GameObject* object = Spawner::Spawn(scene_, name, {1, 2, 0}, {0, 0, 90});
        EXPECT_NE(object, nullptr);
        return *object;
    }

    engine::Scene scene_;
    Spawner* pool_ = nullptr;
};

}  // namespace

TEST_F(EffectPoolTest, AFullCacheGrowsByOneAndAReturnedCopyIsReusedWhenTheSearchReachesIt) {
    ObjectCache& cache = pool_->caches[0];
    ASSERT_EQ(cache.objects.size(), 3u);
    for (engine::ObjectId id : cache.objects) EXPECT_FALSE(scene_.Find(id)->activeSelf());
    EXPECT_EQ(scene_.Find(cache.objects[2])->name(), "puff2");

    std::vector<engine::GameObject*> handed;
    for (int i = 0; i < 3; ++i) handed.push_back(&Spawn("puff"));
    EXPECT_EQ(handed[0]->id(), cache.objects[0]);
    EXPECT_EQ(handed[2]->id(), cache.objects[2]);
    EXPECT_TRUE(handed[1]->activeSelf());
    EXPECT_EQ(handed[1]->transform().position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(handed[1]->transform().localEulerAngles(), (engine::Vec3{0, 0, 90}));

    engine::GameObject& fourth = Spawn("puff");  // all three in use
    EXPECT_EQ(cache.cacheSize, 4);
    EXPECT_EQ(fourth.id(), cache.objects[3]);
    EXPECT_EQ(fourth.name(), "puff3");
    EXPECT_TRUE(fourth.activeSelf());
    EXPECT_EQ(pool_->activeCachedObjects.size(), 4u);

    Spawner::Destroy(*handed[0]);
    EXPECT_FALSE(handed[0]->activeSelf());
    // A returned copy keeps its entry with the value false; at() would throw if the entry had been
    // removed.
    EXPECT_FALSE(pool_->activeCachedObjects.at(handed[0]->id()));
    // The search goes on from copy 1: 1, 2 and 3 are busy, so copy 0 comes back.
    EXPECT_EQ(&Spawn("puff"), handed[0]);
    EXPECT_TRUE(pool_->activeCachedObjects.at(handed[0]->id()));
    EXPECT_EQ(cache.cacheSize, 4);
}

TEST_F(EffectPoolTest, ATemplateWithoutACacheIsCopiedAndDestroyedOutright) {
    engine::GameObject& spark = Spawn("spark");
    EXPECT_EQ(spark.transform().position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(pool_->activeCachedObjects.count(spark.id()), 0u);
    // The id is copied out first, since the object itself is gone after the step and can only be
    // looked up by id.
    const engine::ObjectId id = spark.id();
    Spawner::Destroy(spark);
    scene_.Step(0);
    EXPECT_EQ(scene_.Find(id), nullptr);
    EXPECT_EQ(Spawner::Spawn(scene_, "nothing", {}, {}), nullptr);
}

TEST_F(EffectPoolTest, AnEffectPlaysItsFramesAndGivesItselfBack) {
    TileEffect::Register(scene_.prefabs(), 1);
    pool_->caches.push_back({"fx/sonar", 1, {}, 0});
    // The fixture's step has already filled the caches, so one added later must be initialized by
    // hand before it can hand out a copy.
    pool_->caches.back().Initialize(scene_);
    engine::GameObject& ring = Spawn("fx/sonar");
    auto* sprite = ring.GetComponent<engine::SpriteRenderer>();
    auto* effect = ring.GetComponent<TileEffect>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite, "fx/sonar_0");
    scene_.Step(effect->duration * 0.55);
    EXPECT_EQ(sprite->sprite, "fx/sonar_3");
    // Together the two steps make 0.55 + 0.5 = 1.05 durations, just past the end, where the effect
    // deactivates itself without a call to Destroy.
    scene_.Step(effect->duration * 0.5);
    EXPECT_FALSE(ring.activeSelf());
    EXPECT_FALSE(pool_->activeCachedObjects.at(ring.id()));
}

TEST(ObjectMoveTest, TheMapPansWithinLimitsThatFollowTheScreenShape) {
    struct Case {
        int width, height;
        float limit;
    };
    for (const Case c : {Case{1920, 1080, 282}, Case{1024, 768, 392}}) {
        SCOPED_TRACE(c.width);
        engine::Screen screen;
        screen.Resize(c.width, c.height);
        // The screen must be current before ObjectMove is added, because the horizontal limits are
        // read below without a step in between. The narrower 4:3 shape gets the wider limit.
        engine::ScopedCurrent<engine::Screen> useScreen(screen);
        engine::Scene scene;
        engine::GameObject& content = scene.CreateObject("mapContent");
        content.transform().setLocalPosition({10, 20, 0});
        auto& pan = content.AddComponent<ObjectMove>();
        pan.minY = -100;
        pan.maxY = 50;
        EXPECT_EQ(pan.maxX, c.limit);
        EXPECT_EQ(pan.minX, -c.limit);

        engine::ui::PointerEventData e;
        e.position = {500, 300};
        pan.OnBeginDrag(e);
        e.position = {520, 290};  // right and up (pointer y grows downward)
        pan.OnDrag(e);
        // The pointer moved by (20, -10); with y turned over, the content goes from (10, 20) to
        // (30, 30).
        EXPECT_EQ(content.transform().localPosition(), (engine::Vec3{30, 30, 0}));
        e.position = {2500, 1000};  // far right and down: held at the limits
        pan.OnDrag(e);
        // Unlimited, the content would now be at x = 10 + 2000 = 2010 and y = 20 - 700 = -680, so
        // both axes are held.
        EXPECT_EQ(content.transform().localPosition(), (engine::Vec3{c.limit, -100, 0}));

        content.SetActive(false);  // the map view closes and opens again
        content.SetActive(true);
        EXPECT_EQ(content.transform().localPosition(), (engine::Vec3{10, 20, 0}));
    }
}
