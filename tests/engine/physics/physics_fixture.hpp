#pragma once
// Shared set-up for the physics tests: a fresh engine, shape builders and a spy that writes down
// every contact callback as "<kind> <other object's name>".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_world.hpp"

class ContactSpy : public Component {
public:
    std::vector<std::string> calls;
    std::vector<Collision2D> collisions;
    // Runs inside every enter callback, after it is written down.
    std::function<void(GameObject* other)> onEnter;

    void OnCollisionEnter2D(const Collision2D& c) override {
        calls.push_back("collision-enter " + c.gameObject->name);
        collisions.push_back(c);
        if (onEnter) onEnter(c.gameObject.get());
    }
    void OnCollisionExit2D(const Collision2D& c) override { calls.push_back("collision-exit " + c.gameObject->name); }
    void OnTriggerEnter2D(Collider2D* other) override {
        calls.push_back("trigger-enter " + other->gameObject()->name);
        if (onEnter) onEnter(other->gameObject());
    }
    void OnTriggerStay2D(Collider2D* other) override { calls.push_back("trigger-stay " + other->gameObject()->name); }
    void OnTriggerExit2D(Collider2D* other) override { calls.push_back("trigger-exit " + other->gameObject()->name); }

    // Enters and exits alternate, starting with an enter, and all have ended.
    bool Balanced() const {
        int open = 0;
        for (const auto& c : calls) {
            if (c.find("-enter ") != std::string::npos) ++open;
            if (c.find("-exit ") != std::string::npos && --open < 0) return false;
        }
        return open == 0;
    }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;

    GameObject* Box(const std::string& name, Vector2 at, Vector2 size = {1, 1}, bool trigger = false) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(Vector3(at.x, at.y, 0));
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return g;
    }

    GameObject* Circle(const std::string& name, Vector2 at, float radius, bool trigger = false) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(Vector3(at.x, at.y, 0));
        auto* circle = g->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(trigger);
        return g;
    }

    // A dynamic body with no gravity, the kind that is moved by setting its position.
    static Rigidbody2D* Body(GameObject* g, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(0);
        return rb;
    }

    static void MoveTo(GameObject* g, Vector2 at) { g->transform()->SetPosition(Vector3(at.x, at.y, 0)); }

    static Vector2 At(GameObject* g) {
        Vector3 p = g->transform()->position();
        return {p.x, p.y};
    }
};
