// The rank list's window: rows inside show fully, rows crossing an edge fade with the
// distance past it, rows beyond the fade are hidden.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/RankViewport.h"

namespace ui {
namespace {

TEST(RankViewportTest, RowsFadeAsTheyCrossTheWindowsEdges) {
    engine::World world;
    engine::GameObject& window = world.CreateObject("Window");
    window.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {}, {800.f, 400.f});
    engine::GameObject& list = world.CreateObject("List", &window);
    list.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {}, {700.f, 100.f});
    auto& viewport = window.AddComponent<RankViewport>();
    viewport.content = list.GetComponent<engine::RectTransform>();
    viewport.fadeDistance = 50.f;

    // Row centres from the window's centre; the window reaches 200 each way, a row 50.
    const struct {
        float y, alpha;
    } cases[] = {{0.f, 1.f},     {150.f, 1.f}, {-150.f, 1.f}, {175.f, 0.5f},
                 {-190.f, 0.2f}, {200.f, 0.f}, {-900.f, 0.f}};
    for (const auto& c : cases) {
        engine::GameObject& row = world.CreateObject("Row", &list);
        row.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0.f, c.y}, {700.f, 100.f});
        row.AddComponent<engine::CanvasGroup>();
    }
    viewport.Apply();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(list.transform().children()[i]->GetComponent<engine::CanvasGroup>()->alpha,
                    cases[i].alpha, 1e-4f)
            << cases[i].y;
}

}  // namespace
}  // namespace ui
