/*
 * Drives a Scene one Step at a time and compares what happens with exact expected journals.
 * Components and scene handlers append to a vector owned by the test, so the order of entries is
 * itself under test. The vector is declared before the scene because components write to it even
 * while the scene is being destroyed. Later tests need no journal and read transforms, sibling
 * indices and prefab results directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"

using namespace engine;

namespace {

// Records every hook it hears into a shared journal.
struct Recorder : Component {
    explicit Recorder(std::vector<std::string>& log, std::string tag)
        : log(log), tag(std::move(tag)) {}
    // Held by reference: the vector must outlive the component, since OnDisable and OnDestroy
    // still append to it when the scene is torn down.
    std::vector<std::string>& log;
    std::string tag;
    void Awake() override { log.push_back(tag + ".Awake"); }
    void OnEnable() override { log.push_back(tag + ".OnEnable"); }
    void Start() override { log.push_back(tag + ".Start"); }
    void Update() override { log.push_back(tag + ".Update"); }
    void OnDisable() override { log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { log.push_back(tag + ".OnDestroy"); }
};

struct Passive : Component {
    // Counts calls, not the current state, so losing and regaining focus adds 2.
    int focusChanges = 0;
    void OnApplicationFocus(bool) override { ++focusChanges; }
};

struct EveryHook : Component {
    std::vector<std::string>& log;
    explicit EveryHook(std::vector<std::string>& l) : log(l) {}
    void Start() override { log.push_back("Start"); }
    void FixedUpdate() override { log.push_back("FixedUpdate"); }
    void Update() override {
        log.push_back("Update");
        // A zero delay asked for in Update comes due in the same frame, because the delayed calls
        // run after the update phase.
        Invoke("call", 0, [this] { log.push_back("delayed call"); });
    }
    void LateUpdate() override { log.push_back("LateUpdate"); }
};

}  // namespace

TEST(Scene, LifecycleOfAComponent) {
    std::vector<std::string> log;
    {
        Scene scene;
        GameObject& a = scene.CreateObject("a");
        a.AddComponent<Recorder>(log, "a");
        GameObject& b = scene.CreateObject("b");
        // Switched off before the component is added, so adding it wakes nothing; b stays out of
        // the journal until it is activated.
        b.SetActive(false);
        b.AddComponent<Recorder>(log, "b");
        EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

        // The first step runs Start and then Update, the second just Update.
        scene.Step(0.1);
        scene.Step(0.1);
        EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                 "a.Update"}));

        log.clear();
        b.SetActive(true);  // first activation wakes it, and it starts on the next frame
        // SetActive takes effect at once, not at the next step, which is why a.OnDisable stands
        // before b.Start in the journal.
        a.SetActive(false);
        scene.Step(0.1);
        EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.OnEnable", "a.OnDisable", "b.Start",
                                                 "b.Update"}));

        log.clear();
        a.SetActive(true);  // back again: enabled, not started twice
        scene.Step(0.1);
        EXPECT_EQ(log, (std::vector<std::string>{"a.OnEnable", "a.Update", "b.Update"}));
        // Emptied as the last act of the scope, so what follows was written by the scene's
        // destruction alone.
        log.clear();
    }
    // The scene's end is every component's end.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "b.OnDisable",
                                             "b.OnDestroy"}));
}

TEST(Scene, HidingAParentDisablesItsChildrenButKeepsTheirOwnSwitch) {
    std::vector<std::string> log;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>(log, "child");
    // Drops the Awake and OnEnable entries made by adding the component.
    log.clear();
    parent.SetActive(false);
    // The object's own switch and its effective state are separate: hiding the parent changes the
    // second and leaves the first alone.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(log, std::vector<std::string>{"child.OnDisable"});
    // The child is already disabled through its parent, so its own switch adds no second
    // OnDisable.
    child.SetActive(false);
    parent.SetActive(true);  // the child stays hidden by its own switch
    EXPECT_EQ(log, std::vector<std::string>{"child.OnDisable"});
}

TEST(Scene, DestroyHappensAtTheEndOfTheFrameAndHandlesGoStale) {
    std::vector<std::string> log;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>(log, "child");
    // The ids are taken while the objects live. After the frame that destroys them the references
    // dangle, and an id is what can still be looked up.
    const ObjectId parentId = parent.id(), childId = child.id();
    scene.Step(0.1);
    log.clear();

    scene.Destroy(parent);
    EXPECT_EQ(scene.Find(childId), &child);  // still there until the frame ends
    // The doomed child still gets its Update in this frame; OnDisable and OnDestroy follow.
    // Destroying the parent took the child with it, although the child was not named.
    scene.Step(0.1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"child.Update", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(scene.Find(parentId), nullptr);
    EXPECT_EQ(scene.Find(childId), nullptr);

    // A new object may reuse the slot, but the old handle never finds it.
    GameObject& fresh = scene.CreateObject("fresh");
    EXPECT_EQ(scene.Find(childId), nullptr);
    EXPECT_EQ(scene.Find(parentId), nullptr);
    EXPECT_EQ(scene.Find(fresh.id()), &fresh);
    // Parent and child no longer count, which leaves the fresh object.
    EXPECT_EQ(scene.objectCount(), 1u);
}

TEST(Scene, FrameRunsItsPhasesInOrder) {
    std::vector<std::string> log;
    Scene scene;
    // With the fixed step matched to the 0.1 s frame, the journal holds a single FixedUpdate.
    scene.clock().fixedDeltaTime = 0.1f;
    scene.SetInputHandler([&] { log.push_back("input"); });
    scene.SetRenderer([&] { log.push_back("render"); });
    scene.SetFrameEndHandler([&] { log.push_back("frame end"); });
    // The observer hears a phase's name before the work of that phase, so "[input]" precedes
    // "input". Phases with nothing to do, such as "[routines]" here, are announced too.
    scene.SetPhaseObserver(
        [&](std::string_view phase) { log.push_back("[" + std::string(phase) + "]"); });
    scene.CreateObject("o").AddComponent<EveryHook>(log);
    scene.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"[input]", "input", "[start]", "Start",
                                             "[fixedUpdate]", "FixedUpdate", "[update]", "Update",
                                             "[delayedCalls]", "delayed call", "[routines]",
                                             "[lateUpdate]", "LateUpdate", "[triggers]", "[tweens]",
                                             "[render]", "render", "[endOfFrame]", "frame end"}));
}

TEST(Scene, FocusReachesEveryActiveComponentOnly) {
    Scene scene;
    Passive& shown = scene.CreateObject("shown").AddComponent<Passive>();
    GameObject& hidden = scene.CreateObject("hidden");
    Passive& quiet = hidden.AddComponent<Passive>();
    // Hidden after its component was added and woken, so the component exists but must be passed
    // over when focus changes.
    hidden.SetActive(false);
    scene.SetApplicationFocus(false);
    scene.SetApplicationFocus(true);
    EXPECT_EQ(shown.focusChanges, 2);
    EXPECT_EQ(quiet.focusChanges, 0);
}

TEST(Transform, WorldPositionFollowsTheParentChain) {
    Scene scene;
    GameObject& row = scene.CreateObject("Row_3");
    row.transform().setLocalPosition({10, -3.84f, 0});
    GameObject& tile = scene.CreateObject("tile", &row.transform());
    tile.transform().setLocalPosition({1.28f, 0, 0});
    // Without turn or scale the positions simply add: 10 + 1.28 = 11.28, and the tile's y is its
    // parent's -3.84.
    EXPECT_FLOAT_EQ(tile.transform().position().x, 11.28f);
    EXPECT_FLOAT_EQ(tile.transform().position().y, -3.84f);

    // The local offset is scaled first, then turned, then moved: (1.28, 0) becomes (2.56, 0), a
    // quarter turn makes it (0, 2.56), and adding (10, -3.84) gives (10, -1.28).
    row.transform().setLocalEulerAngles({0, 0, 90});
    row.transform().setLocalScale({2, 2, 1});
    EXPECT_NEAR(tile.transform().position().x, 10, 1e-5);
    EXPECT_NEAR(tile.transform().position().y, -3.84f + 2.56f, 1e-5);
    // An object's own world position maps back to its local origin, which checks the inverse
    // against the same turned and scaled chain.
    EXPECT_NEAR(tile.transform().InverseTransformPoint(tile.transform().position()).x, 0, 1e-5);

    // Re-parenting keeps the world position by default.
    const Vec3 before = tile.transform().position();
    // The tile loses a parent that is turned and scaled, so its local position has to be
    // recomputed for the world position to hold.
    tile.transform().SetParent(nullptr);
    EXPECT_NEAR(tile.transform().position().x, before.x, 1e-5);
    EXPECT_NEAR(tile.transform().position().y, before.y, 1e-5);
}

TEST(Transform, SiblingOrder) {
    Scene scene;
    GameObject& panel = scene.CreateObject("panel");
    GameObject& a = scene.CreateObject("a", &panel.transform());
    GameObject& b = scene.CreateObject("b", &panel.transform());
    GameObject& c = scene.CreateObject("c", &panel.transform());
    // Creation order a, b, c becomes c, a, b here, and c, b, a once a is sent to the end.
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(c.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    a.transform().SetAsLastSibling();
    EXPECT_EQ(panel.transform().GetChild(1), &b.transform());
    EXPECT_EQ(panel.transform().GetChild(2), &a.transform());
}

TEST(Prefabs, TemplatesAreBuiltByName) {
    Scene scene;
    // The builder receives the parent and must pass it on to CreateObject itself. Layer 5 marks
    // the result as the builder's work.
    scene.prefabs().Register("Coin", [](Scene& s, Transform* parent) -> GameObject& {
        GameObject& g = s.CreateObject("Coin", parent);
        g.layer = 5;
        return g;
    });
    GameObject& holder = scene.CreateObject("holder");
    GameObject* coin = scene.Instantiate("Coin", &holder.transform());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->layer, 5);
    EXPECT_EQ(coin->transform().parent(), &holder.transform());
    // An unknown name gives null and not an empty object, so callers have to check the result.
    EXPECT_EQ(scene.Instantiate("NoSuchThing"), nullptr);
}
