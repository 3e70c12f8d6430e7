#pragma once
// Room for one Box2D shape of any kind a collider makes, so a shape can be built without a fixture.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

struct ShapeBuffer {
    b2CircleShape circle;
    b2PolygonShape polygon;
    // Whichever of the two was built last.
    b2Shape* shape = nullptr;

    ShapeBuffer() = default;
    ShapeBuffer(const ShapeBuffer& other) : circle(other.circle), polygon(other.polygon) { Repoint(other); }
    ShapeBuffer& operator=(const ShapeBuffer& other) {
        circle = other.circle;
        polygon = other.polygon;
        Repoint(other);
        return *this;
    }

private:
    void Repoint(const ShapeBuffer& other) {
        shape = other.shape == &other.circle    ? static_cast<b2Shape*>(&circle)
                : other.shape == &other.polygon ? static_cast<b2Shape*>(&polygon)
                                                : nullptr;
    }
};
