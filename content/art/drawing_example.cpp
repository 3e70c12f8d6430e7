/*
 * Builds a fixed scene by hand, with no game logic behind it. Build registers the art first, then
 * sets up the camera, and each later step creates its own objects: Place makes the world sprites,
 * Burst the particles, and Picture and Label the interface. The steps share no variables, only
 * world coordinates and sorting orders, so things that belong together, such as a beam and its
 * orbs, line up because the same numbers are repeated.
 */
#include "content/art/drawing_example.hpp"

#include <cmath>
#include <string>

#include "content/art/art_kit.hpp"
#include "content/art/game_art.hpp"
#include "content/art/palette.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_shaker.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {
// Names the object after its sprite and returns the renderer, so that a caller can still change
// its colour or draw mode. A higher `order` draws on top; the scene runs from -100 for the floor
// to 30 for the aim marker.
SpriteRenderer* Place(const std::string& sprite, Vector2 pos, float rotation = 0, int order = 0,
                      Vector2 scale = {1, 1}) {
    GameObject* g = GameObject::Create(sprite);
    g->transform()->SetPosition({pos.x, pos.y, 0});
    g->transform()->SetEulerAngles({0, 0, rotation});
    g->transform()->SetLocalScale({scale.x, scale.y, 1});
    return g->AddComponent<SpriteRenderer>(SpriteLibrary::Get(sprite), order);
}

// Degrees that turn an up-facing picture towards `to` from `from`.
float Aim(Vector2 from, Vector2 to) { return std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg - 90; }

// The hull turns by `heading` while the barrel turns towards `target`, independently of the hull.
// Both share one position, and the barrel's higher order keeps it on top.
void Tank(const std::string& kind, Vector2 pos, float heading, Vector2 target) {
    Place("tank_" + kind + "_body", pos, heading, 10);
    Place("tank_" + kind + "_barrel", pos, Aim(pos, target), 11);
}

// Takes the size in world units and converts it to a scale: a wall of 8.6 by 0.2 becomes a scale
// of 43 by 1.
void Wall(Vector2 centre, Vector2 size) {
    // The wall picture is 0.2 units at scale 1.
    SpriteRenderer* r = Place("wall", centre, 0, 0, {size.x / 0.2f, size.y / 0.2f});
    r->drawMode = SpriteDrawMode::Sliced;
}

// The line is at order 12 and the orbs at 13, so the orbs cover both ends of the beam.
void Beam(Vector2 from, Vector2 to, float width, Color color) {
    Place("laser_orb", from, 0, 13);
    Place("laser_orb", to, 0, 13);
    auto* line = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    line->SetPositions({{from.x, from.y, 0}, {to.x, to.y, 0}});
    line->SetWidth(width);
    line->startColor = line->endColor = color;
    line->sprite = SpriteLibrary::Get("laser_beam");
    line->sortingOrder = 12;
}

ParticleSystem* Burst(const char* sprite, Vector2 pos, int count, float size, float speed, Color start, Color end,
                      float age) {
    GameObject* g = GameObject::Create(std::string("FX ") + sprite);
    // The object stays inactive while its particle system is set up, so that activation finds the
    // burst settings already in place.
    g->SetActive(false);
    g->transform()->SetPosition({pos.x, pos.y, 0});
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->sprite = SpriteLibrary::Get(sprite);
    ps->burstCount = count;
    // With no continuous emission, the burst is the only source of particles.
    ps->emissionRate = 0;
    ps->startSize = size;
    ps->startSpeed = speed;
    ps->startLifetime = 1.2f;
    ps->drag = 2;
    ps->startColor = start;
    ps->endColor = end;
    ps->sortingOrder = 20;
    g->SetActive(true);
    // Let the burst spread as if it had started `age` seconds ago.
    ps->Simulate(age);
    return ps;
}

void Arena() {
    // Lays 22 by 12 tiles of 0.4 units. Adding 0.2 moves from a cell's corner to its centre, so x
    // = -11 lands at -4.2 and the floor covers -4.4 to 4.4 across and -2.4 to 2.4 up.
    for (int y = -6; y < 6; ++y)
        for (int x = -11; x < 11; ++x) Place("floor", {x * 0.4f + 0.2f, y * 0.4f + 0.2f}, 0, -100);
    // The horizontal walls have their inner edges at 2.2 and -2.2, exactly where the side walls,
    // 4.4 units tall, end. Changing one length or position opens a gap or makes an overlap at the
    // corners.
    Wall({0, 2.3f}, {8.6f, 0.2f});
    Wall({0, -2.3f}, {8.6f, 0.2f});
    Wall({-4.2f, 0}, {0.2f, 4.4f});
    Wall({4.2f, 0}, {0.2f, 4.4f});
    Wall({-0.6f, 0.9f}, {0.2f, 1.4f});
    Wall({1.2f, -0.6f}, {1.4f, 0.2f});
    Place("crate", {1.6f, 1.5f});
    Place("crate", {2.0f, 1.5f});
    Place("crate", {1.6f, 1.1f});
    // Debris and switches use orders between the floor and the walls, so crates and tanks draw
    // over them.
    Place("crate_debris", {2.5f, -1.8f}, 20, -5);
    Place("switch_off", {-2.2f, -1.75f}, 0, -10);
    Place("switch_on", {-1.8f, -1.75f}, 0, -10);
}

void Combat() {
    Vector2 player{-2.6f, -0.6f};
    // Eight pairs of marks trail below the player, 0.064 units apart. Dividing by 9 rather than 8
    // keeps the last pair faintly visible: alpha falls from about 0.53 at i = 1 to about 0.07 at i
    // = 8.
    for (int i = 1; i <= 8; ++i) {
        SpriteRenderer* mark = Place("track_mark", player + Vector2{-0.11f, -0.18f - i * 0.064f}, 0, -50);
        SpriteRenderer* other = Place("track_mark", player + Vector2{0.11f, -0.18f - i * 0.064f}, 0, -50);
        mark->color = other->color = ArtKit::WithAlpha(Color::black(), 0.6f * (1 - i / 9.f));
    }
    Tank("player1", player, 0, {0.6f, 1.2f});
    Tank("player2", {-2.9f, 0.9f}, -30, {1.9f, 0.1f});
    Tank("player3", {-1.8f, 1.5f}, 15, {0.6f, 1.2f});
    // Repeats the position of player2, and its order of 25 puts the bubble over both tank parts.
    Place("shield_bubble", {-2.9f, 0.9f}, 0, 25);
    Tank("enemy", {0.6f, 1.2f}, 160, player);
    Tank("elite", {1.9f, 0.1f}, 100, player);
    Tank("boss", {2.0f, -1.1f}, 60, player);
    Tank("minion", {0.2f, -1.3f}, 200, player);
    Place("aim_marker", {0.6f, 1.2f}, 0, 30);

    Vector2 muzzle = player + Vector2{0.06f, 0.19f};
    // The target is 3.2 right of the player and 1.8 above, an angle of about 29 degrees; less 90
    // for an up-facing picture this gives about -61.
    float shot = Aim(player, {0.6f, 1.2f});
    Place("muzzle_flash", muzzle, shot, 16);
    for (int i = 1; i <= 3; ++i) {
        // Normalizing makes the spacing a true distance, so the bullets sit 0.35, 0.7 and 1.05
        // units from the muzzle.
        Vector2 d = (Vector2{0.6f, 1.2f} - player).normalized();
        Place("bullet_player", muzzle + d * (0.35f * i), shot, 15);
    }
    // Must match the position given to the elite tank above, or its bullets leave from empty
    // floor.
    Vector2 elite{1.9f, 0.1f};
    Vector2 enemyShot = (player - elite).normalized();
    Place("bullet_enemy", elite + enemyShot * 0.55f, Aim(elite, player), 15);
    Place("bullet_enemy", elite + enemyShot * 0.85f, Aim(elite, player), 15);
}

void Pickups() {
    const char* kinds[] = {"boost", "heal", "shield", "triple", "bounce", "bomb"};
    // The row runs from x = -1.0 to 1.0 in steps of 0.4, so index 2, the shield, is at -0.2.
    for (int i = 0; i < 6; ++i) {
        SpriteRenderer* r = Place(std::string("pickup_") + kinds[i], {-1.0f + i * 0.4f, -1.85f}, 0, 5);
        if (i == 2) {
            // An animator pulses this one, as the arena's pickups do.
            auto* anim = r->gameObject()->AddComponent<Animator>();
            // The keys take the scale from 1 up to 1.2 at the midpoint and back to 1, so the loop
            // repeats without a jump.
            anim->clips = {
                {"Pulse", 1, true, "", {{"", AnimatedProperty::Scale, {{0, 1}, {0.5f, 1.2f}, {1, 1}}}}, "", {}}};
            anim->defaultClip = "Pulse";
            anim->Play("Pulse");
        }
    }
    // The blast shares its centre with the bomb pickup below and draws over it.
    Place("bomb_blast", {1.0f, -0.9f}, 0, 19, {0.7f, 0.7f});
    Place("pickup_bomb", {1.0f, -0.9f}, 0, 5);
}

void Lasers() {
    // A live beam stopped part-way (its spark shows where), and a warming-up pair with a thin warning line.
    Place("laser_orb", {-1.3f, -1.6f}, 0, 13);
    // Beam also puts an orb at the stopped end; the hit spark placed next has order 21 and covers
    // it.
    Beam({-1.3f, -0.2f}, {-1.3f, -1.1f}, 0.12f, Color::white());
    Place("laser_hit", {-1.3f, -1.1f}, 0, 21);
    Place("laser_orb_alert", {2.6f, 1.75f}, 0, 13);
    Place("laser_orb_alert", {3.9f, 1.75f}, 0, 13);
    auto* warning = GameObject::Create("Warning")->AddComponent<LineRenderer>();
    // The end points repeat the centres of the two alert orbs. No sprite is set here, unlike in
    // Beam, and the line is a quarter of the live beam's width.
    warning->SetPositions({{2.6f, 1.75f, 0}, {3.9f, 1.75f, 0}});
    warning->SetWidth(0.03f);
    warning->startColor = warning->endColor = Palette::Alert;
    warning->sortingOrder = 12;
}

// Each age is well below the 1.2 second lifetime set in Burst, so the particles are caught
// part-way through their fade to zero alpha. The explosion, at 0.25 seconds, is about a fifth of
// the way through.
void Effects() {
    Burst("explosion_puff", {2.0f, 1.1f}, 10, 0.35f, 1.2f, Color::white(), {1, 0.5f, 0.2f, 0}, 0.25f);
    Burst("smoke_puff", {2.0f, -1.1f}, 8, 0.25f, 0.5f, {0.5f, 0.5f, 0.5f, 0.8f}, {0.3f, 0.3f, 0.3f, 0}, 0.4f);
    Burst("spark", {-0.5f, 0.3f}, 12, 0.12f, 1.5f, Palette::Cream, {1, 0.6f, 0.1f, 0}, 0.15f);
    Burst("impact_puff", {0.45f, 1.0f}, 5, 0.18f, 0.4f, {1, 1, 1, 0.8f}, {1, 1, 1, 0}, 0.2f);
}

// Putting both anchors on one point makes `size` the element's own size rather than an addition to
// its parent's. Positions are then offsets from that point, with y growing upwards.
RectTransform* Ui(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* g = CreateUIObject(name, parent);
    auto* rt = g->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return rt;
}

Image* Picture(const std::string& sprite, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
               Color c = Color::white()) {
    RectTransform* rt = Ui(sprite, parent, anchor, pos, size);
    Image* img = rt->gameObject()->AddComponent<Image>(SpriteLibrary::Get(sprite), c);
    // Sprites with a border are sliced by default. A caller that wants a partial fill sets the
    // type afterwards, as the health bar does.
    if (!img->sprite->border.IsZero()) img->type = Image::Type::Sliced;
    return img;
}

void Label(const std::string& text, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize) {
    RectTransform* rt = Ui("Label", parent, anchor, pos, size);
    Text* t = rt->gameObject()->AddComponent<Text>(text, fontSize);
    t->bold = true;
    t->alignment = TextAnchor::MiddleCenter;
}

// The icon is a child of the face, so it moves with it, and sits 3 units above the middle.
void IconButton(const char* face, const char* icon, Transform* parent, Vector2 anchor, Vector2 pos) {
    Image* b = Picture(face, parent, anchor, pos, {72, 74});
    Picture(icon, b->transform(), {0.5f, 0.5f}, {0, 3}, {42, 42});
}

void Interface() {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    // The offsets and sizes below are measured against this resolution; changing it rescales the
    // whole layout.
    scaler->referenceResolution = {1280, 720};
    Transform* root = canvasObject->transform();

    // Anchored to the top left corner, so a negative y moves down. The buttons are 80 units apart.
    IconButton("button_round_blue", "icon_pause", root, {0, 1}, {56, -52});
    IconButton("button_round_green", "icon_sound_on", root, {0, 1}, {136, -52});
    IconButton("button_round_orange", "icon_speed_x2", root, {0, 1}, {216, -52});

    Image* ribbon = Picture("ribbon", root, {0.5f, 1}, {0, -44}, {260, 60});
    Label("Lv 3   2 / 7", ribbon->transform(), {0.5f, 0.5f}, {0, 2}, {240, 50}, 28);

    Image* back = Picture("healthbar_back", root, {1, 1}, {-170, -44}, {260, 30});
    // The trail is created before the fill and has the same size, so the fill covers it up to 62%
    // and the strip from there to 85% stays visible, about 59 of the 256 units.
    Image* trail = Picture("healthbar_trail", back->transform(), {0.5f, 0.5f}, {0, 0}, {256, 26});
    trail->type = Image::Type::Filled;
    trail->fillMethod = FillMethod::Horizontal;
    trail->fillOrigin = FillOrigin::Left;
    trail->SetFillAmount(0.85f);
    Image* fill = Picture("healthbar_fill", back->transform(), {0.5f, 0.5f}, {0, 0}, {256, 26}, Palette::Heal);
    fill->type = Image::Type::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillOrigin = FillOrigin::Left;
    fill->SetFillAmount(0.62f);

    Image* panel = Picture("panel", root, {1, 0.5f}, {-150, 20}, {250, 300});
    // The first two stars are filled, and the middle one sits 12 units higher than its neighbours
    // to form an arc.
    for (int i = 0; i < 3; ++i)
        Picture(i < 2 ? "star_filled" : "star_empty", panel->transform(), {0.5f, 1},
                {-70.f + i * 70, i == 1 ? -50.f : -62.f}, {64, 64});
    Image* play = Picture("button_green", panel->transform(), {0.5f, 0.5f}, {0, -10}, {190, 64});
    Label("NEXT", play->transform(), {0.5f, 0.5f}, {0, 3}, {180, 50}, 26);
    IconButton("button_round_blue", "icon_home", panel->transform(), {0.5f, 0}, {-72, 56});
    IconButton("button_round_orange", "icon_replay", panel->transform(), {0.5f, 0}, {0, 56});
    IconButton("button_round_red", "icon_lock", panel->transform(), {0.5f, 0}, {72, 56});

    // A radial fill, as a cooldown ring over a round button.
    Image* ring = Picture("circle", root, {0, 1}, {56, -140}, {60, 60}, {1, 1, 1, 0.5f});
    ring->type = Image::Type::Filled;
    ring->SetFillAmount(0.7f);

    // Base and knob are both placed from the screen corner. The knob is 40 right and 20 up from
    // the base's centre, which shows the stick pushed.
    Picture("stick_base", root, {0, 0}, {150, 150}, {220, 220});
    Picture("stick_knob", root, {0, 0}, {190, 170}, {96, 96});
    Picture("fire_button", root, {1, 0}, {-110, 110}, {150, 150});
}
}  // namespace

// Registration has to come first because the later steps fetch sprites by name. The camera's half
// height of 2.4 matches the twelve floor rows, 4.8 units in all.
void DrawingExample::Build() {
    GameArt::RegisterAll();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 2.4f;
    camera->backgroundColor = Palette::Floor;
    cam->AddComponent<CameraShaker>();
    Arena();
    Combat();
    Pickups();
    Lasers();
    Effects();
    Interface();
}
