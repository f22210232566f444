#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"

namespace ruvo {
namespace {

enum class Gear { low, high };
RUVO_ENUM_NAMES(Gear, low, high)

struct Part {
    int level = 7;
    RUVO_FIELDS(level)

    void Validate(JsonReader& reader) const { reader.Require(level != 13, "level", "is unlucky"); }
};

struct Sample {
    std::string name;
    double travel = 0.1f;
    std::array<Part, 2> parts;
    std::vector<std::uint8_t> flags;
    std::optional<Part> spare;
    Gear gear = Gear::high;
    Vec2 spot;
    Color tint;
    RUVO_FIELDS(name, travel, parts, flags, spare, gear, spot, tint)
};

std::string FaultOf(const std::string& text, JsonMode mode) {
    std::string error;
    Sample sample;
    if (const auto source = JsonValue::Parse(text, &error)) ReadJson(*source, sample, mode, &error);
    return error;
}

TEST(Json, WritesFieldsInOrderWithExactNumbers) {
    EXPECT_EQ(ToJson(Sample{.name = "a\"b\n", .flags = {0, 255}, .spot = {0.1f, 100000}}),
              R"({"name":"a\"b\n","travel":0.10000000149011612,"parts":[{"level":7},{"level":7}],"flags":[0,255],)"
              R"("gear":"high","spot":[0.1,100000],"tint":[1,1,1,1]})");
}

TEST(Json, WhateverIsWrittenCanBeReadBack) {
    const auto back = FromJson<Sample>(ToJson(Sample{.name = "cut \xD8", .travel = std::nan("")}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "cut \uFFFD");
    EXPECT_EQ(back->travel, 0);
}

TEST(Json, OldAndForeignDocumentsKeepDefaults) {
    const auto sample = FromJson<Sample>(
        "\xEF\xBB\xBF"
        R"({"extra":[1],"name":"\u0633\ud83d\ude97","parts":[{"level":1}],"spare":null,"tint":"#ff000080"})");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->name, "س🚗");
    EXPECT_EQ(sample->parts[0].level, 1);
    EXPECT_EQ(sample->parts[1].level, 7);
    EXPECT_EQ(sample->tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_FALSE(sample->spare);
    EXPECT_TRUE(FromJson<Sample>(R"({"spare":{},"parts":[{},{},{}]})")->spare);
}

TEST(Json, FaultsNameTheirField) {
    const struct {
        std::string text, fault;
        JsonMode mode = JsonMode::Lenient;
    } cases[] = {
        {"", "malformed JSON at line 1"},
        {"{\n\"name\": \"secret", "malformed JSON at line 2"},
        {std::string(100000, '['), "nested too deeply"},
        {"[]", "expected an object"},
        {R"({"name":5})", "name: expected a text"},
        {R"({"parts":[{},{"level":1.5}]})", "parts[1].level: expected a whole number"},
        {R"({"spare":{"level":2147483648}})", "spare.level: number out of range"},
        {R"({"flags":[256]})", "flags[0]: number out of range"},
        {R"({"spot":[1e39,0]})", "spot: number out of range"},
        {R"({"gear":"top"})", "gear: expected one of: low, high"},
        {R"({"spare":{"level":13}})", "spare.level: is unlucky"},
        {R"({"nmae":""})", "nmae: unknown field", JsonMode::Strict},
        {R"({"parts":[{}]})", "parts: expected 2 entries, found 1", JsonMode::Strict},
    };
    for (const auto& c : cases) EXPECT_EQ(FaultOf(c.text, c.mode), c.fault);
}

TEST(Json, PatchesMergeByKeyAndIndex) {
    JsonValue value = *JsonValue::Parse(R"({"a":{"x":1,"y":2},"list":[{"n":1},{"n":2}],"other":[1,2]})");
    value.Merge(*JsonValue::Parse(R"({"a":{"y":3,"z":4},"list":{"1":{"n":5},"9":{}},"other":[7]})"));
    EXPECT_EQ(value.Dump(), R"({"a":{"x":1,"y":3,"z":4},"list":[{"n":1},{"n":5}],"other":[7]})");
    EXPECT_EQ(value.Find("list[1].n")->AsNumber(), 5);
    for (const char* path : {"list.2", "list.x", "a.x.0", "b"}) EXPECT_EQ(value.Find(path), nullptr) << path;
}

} // namespace
} // namespace ruvo
