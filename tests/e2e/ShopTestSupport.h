#pragma once
// The real level with the interface layer wired as the game wires it, for tests that press
// buttons: presses and releases reach the pointer, and Tap clicks a button where it is drawn.

#include <memory>

#include <glm/glm.hpp>

#include "PlayedLevel.h"
#include "platform/input/Keys.h"
#include "platform/ui/Button.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Rect.h"

class PointedLevel : public PlayedLevel {
protected:
    void SetUp() override {
        PlayedLevel::SetUp();
        pointer = &world->Own(std::make_unique<engine::ui::Pointer>());
        engine::ui::Pointer::SetCurrent(pointer);
        input->isOverInterface = [p = pointer](glm::vec2 at) { return p->IsPointerOverUI(at); };
        input->PointerMoved.Subscribe([p = pointer](glm::vec2 at) { p->Move(at); });
        input->PointerPressed.Subscribe([p = pointer](glm::vec2 at) { p->Press(at); });
        input->PointerReleased.Subscribe([p = pointer](glm::vec2 at) { p->Release(at); });
    }
    // A press and a release on the middle of `button` as drawn, a frame apart.
    void Tap(const engine::ui::Button& button) {
        // The middle of the button as drawn (its pivot may sit on an edge: a list's rows hang from their top).
        const glm::vec2 at = button.GetComponent<engine::ui::Rect>()->ScreenRect().center();
        const glm::vec2 window(at.x, input->screenSize().y - at.y);
        input->FeedPointerDown(window);
        world->Step();
        input->FeedPointerUp(window);
        world->Step();
    }
    void Press(engine::Key key) {
        input->FeedKey(key, true);
        world->Step();
        input->FeedKey(key, false);
        world->Step();
    }
    engine::ui::Button* ButtonAt(const char* path) const {
        engine::SceneObject* o = world->scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<engine::ui::Button>() : nullptr;
    }

    engine::ui::Pointer* pointer = nullptr;
};
