/*
 * Feeds JSON text and small files to the picture loader, then checks the resulting picture and the
 * messages logged on the way. ArtPicture, Part and the constant fragments are spliced into
 * documents, so a test spells out little more than the piece it is about. A LogCapture is created
 * before the loader runs, because it records only what is logged during its lifetime. Accepted
 * pictures are checked for world coordinates, depth order, clipping and pivots, and a
 * parameterized suite covers rejected ones. The last tests go through the file system: a single
 * file, a whole folder and the level number in a file name.
 */
#include "gallery/pictures/picture_loader.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "harness/log_capture.hpp"

namespace gallery {
namespace {

using testing_support::LogCapture;

// A small valid Art picture on a 200 x 100 canvas; `parts` replaces its part list.
std::string ArtPicture(const std::string& parts) {
    // The 100 units of canvas height become 2 world units, so one canvas unit is 0.02 world units.
    // A canvas point (x, y) lands at ((x - 100) * 0.02, (50 - y) * 0.02): the corner (0, 0)
    // becomes (-2, 1). `parts` goes in unescaped and must be a comma-separated list of JSON
    // objects without the brackets.
    return R"({"title": "Test", "type": "Art", "canvas": {"width": 200, "height": 100}, "parts": [)" + parts + "]}";
}

// Covers canvas x 0 to 100 and y 0 to 50. The colour has eight hex digits, the last two being
// alpha: 0x80 is 128.
const std::string kSquarePart =
    R"({"kind": "colors", "name": "Sky", "key": "part_sky", "icon": "cloud", "countSteps": 3, "stepProgres": 2,
        "shapes": [{"polygon": {"points": [[0, 0], [100, 0], [100, 50], [0, 50]], "color": "#FF000080"}}]})";

// `stepProgres` is the JSON field name, and the rejection cases look for this same spelling in the
// error text.
const std::string kSteps = R"("countSteps": 3, "stepProgres": 2)";

// Joins raw text: `shapes` and `steps` are JSON fragments without outer brackets or braces, so an
// empty `shapes` gives an empty list and several shapes need commas between them. Tests override
// `steps` to try bad step values and `key` to try an unknown key.
std::string Part(const std::string& kind, const std::string& name, const std::string& shapes,
                 const std::string& steps = kSteps, const std::string& key = "part_sky") {
    return R"({"kind": ")" + kind + R"(", "name": ")" + name + R"(", "key": ")" + key + R"(", "icon": "cloud", )" + steps +
           R"(, "shapes": [)" + shapes + "]}";
}

// On the 200 x 100 canvas this lies in the lower-right quarter, with world corners (1, 0), (2, -1)
// and (1, -1).
const std::string kTriangle = R"({"polygon": {"points": [[150, 50], [200, 100], [150, 100]], "color": "#000000"}})";

TEST(ParsePicture, MapsTheCanvasToWorldUnitsFacingTheViewer) {
    LogCapture log;
    const auto picture = ParsePicture(ArtPicture(kSquarePart), "test.json");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->title, "Test");
    EXPECT_EQ(picture->type, ArtType::Art);
    // The height is 2 and the width follows the canvas ratio: 200 / 100 * 2 = 4.
    EXPECT_EQ(picture->worldSize, engine::Vec2(4, 2));
    ASSERT_EQ(picture->parts.size(), 1u);
    const PicturePart& part = picture->parts[0];
    EXPECT_EQ(part.kind, PartKind::colors);
    EXPECT_EQ(part.key, "part_sky");
    EXPECT_EQ(part.icon, "cloud");
    EXPECT_EQ(part.countSteps, 3);
    EXPECT_FLOAT_EQ(part.stepProgres, 2.0f);
    // The top-left quarter of a y-down canvas is the upper-left quarter of the world.
    EXPECT_FLOAT_EQ(part.boundsMin.x, -2.0f);
    EXPECT_FLOAT_EQ(part.boundsMin.y, 0.0f);
    EXPECT_FLOAT_EQ(part.boundsMax.x, 0.0f);
    EXPECT_FLOAT_EQ(part.boundsMax.y, 1.0f);
    ASSERT_TRUE(part.mesh);
    // A four-cornered polygon is cut into two triangles of three indices each.
    EXPECT_EQ(part.mesh->indices.size(), 6u);
    for (const auto& v : part.mesh->vertices) {
        EXPECT_EQ(v.normal, engine::Vec3(0, 0, -1));
        EXPECT_EQ(v.color, engine::Color::FromBytes(255, 0, 0, 128));
    }
    // Seen from +z every triangle is counter-clockwise.
    const auto& vs = part.mesh->vertices;
    for (std::size_t i = 0; i < part.mesh->indices.size(); i += 3) {
        const auto a = vs[part.mesh->indices[i]].position, b = vs[part.mesh->indices[i + 1]].position,
                   c = vs[part.mesh->indices[i + 2]].position;
        // Twice the signed area of the triangle, positive when a, b, c turn counter-clockwise.
        // Turning the y axis over reverses the winding of the points as written, so the mesh
        // cannot simply follow the order in the file.
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y), 0);
    }
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(log.warnings.empty());
}

// The parts are listed as lines, tones, colors, category, so a depth taken from the file order
// would fail. Expected from back to front: both shapes of part 2, then part 1, part 0 and part 3,
// which puts category in front of the lines.
TEST(ParsePicture, StacksColoursThenTonesThenLinesWhateverTheSlotOrder) {
    LogCapture log;
    const auto picture = ParsePicture(
        ArtPicture(Part("lines", "Ink", kTriangle) + "," + Part("tones", "Shade", kTriangle) + "," +
                   Part("colors", "Paint", kTriangle + "," + kTriangle) + "," + Part("category", "Gold", kTriangle)),
        "layers.json");
    ASSERT_TRUE(picture);
    // A triangle contributes three vertices, so in part 2 vertex 0 belongs to the first shape and
    // vertex 3 to the second.
    const auto depth = [&](std::size_t part, std::size_t vertex = 0) {
        return picture->parts[part].mesh->vertices[vertex].position.z;
    };
    // Nearer the camera (smaller z) is drawn over what lies behind.
    EXPECT_GT(depth(2, 0), depth(2, 3));  // file order inside a part
    EXPECT_GT(depth(2, 3), depth(1));
    EXPECT_GT(depth(1), depth(0));
    EXPECT_GT(depth(0), depth(3));
    EXPECT_LT(depth(2, 0), 0.0f) << "even the bottom shape lies in front of the picture plane";
}

// The ellipse has no `segments`, so its triangle count pins the default. An outline with n corners
// is cut into n - 2 triangles: 12 - 2 = 10 and 32 - 2 = 30.
TEST(ParsePicture, ReadsStrokesCirclesAndEllipses) {
    LogCapture log;
    const auto picture = ParsePicture(
        ArtPicture(Part("lines", "Shapes",
                        R"({"stroke": {"points": [[0, 50], [200, 50]], "width": 10, "color": "#00FF00"}},
                           {"circle": {"center": [100, 50], "radius": 20, "color": "#0000FF", "segments": 12}},
                           {"ellipse": {"center": [100, 50], "radii": [40, 10], "rotation": 90, "color": "#0000FF"}})")),
        "shapes.json");
    ASSERT_TRUE(picture);
    const auto& mesh = *picture->parts[0].mesh;
    // 2 triangles for the stroke, 10 for the 12-sided circle, 30 for the default 32-sided ellipse.
    EXPECT_EQ(mesh.indices.size() / 3, 2u + 10u + 30u);
    // Half of the 10-unit stroke, at 2 world units per 100 (on the clipping grid of a millionth).
    float top = -1;
    // Vertices follow the order of the shapes, so the first four are the stroke's corners. Its
    // upper edge at canvas y 45 becomes (50 - 45) * 0.02 = 0.1.
    for (std::size_t i = 0; i < 4; ++i) top = std::max(top, mesh.vertices[i].position.y);
    EXPECT_NEAR(top, 0.1f, 1e-5f);
    // The ellipse turned by 90 degrees stands upright: 40 units (0.8 world units) above the centre.
    EXPECT_NEAR(mesh.BoundsMax().y, 0.8f, 1e-4f);
    EXPECT_TRUE(log.warnings.empty());
}

// The stroke covers x -50 to 250 and y -50 to 150, more than the canvas on all sides, so what
// remains is the full canvas. The polygon starts at x 300 and leaves nothing, which costs a
// warning but not the picture.
TEST(ParsePicture, CutsShapesAtTheCanvasEdge) {
    LogCapture log;
    const auto picture = ParsePicture(
        ArtPicture(Part("lines", "Wide", R"({"stroke": {"points": [[-50, 50], [250, 50]], "width": 200, "color": "#000000"}},
                                             {"polygon": {"points": [[300, 0], [400, 0], [400, 50]], "color": "#000000"}})")),
        "edge.json");
    ASSERT_TRUE(picture);
    // z is compared with itself, so just x and y are tested here and the depth given by stacking
    // does not matter.
    EXPECT_EQ(picture->parts[0].boundsMin, engine::Vec3(-2, -1, picture->parts[0].boundsMin.z));
    EXPECT_EQ(picture->parts[0].boundsMax, engine::Vec3(2, 1, picture->parts[0].boundsMax.z));
    // One warning for two shapes: trimming a shape is silent, while dropping one is reported with
    // its zero-based index.
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("shape 1 lies outside the canvas"), std::string::npos) << log.warnings[0];
}

// A Poly picture keeps its geometry in `pieces`, and the part here has no shapes. The first piece
// covers canvas 0 to 50 both ways, which is world x -1 to 0 and y 0 to 1, so its pivot is (-0.5,
// 0.5) and its mesh reaches 0.5 to either side of that point.
TEST(ParsePicture, PolyPiecesAreBuiltAroundTheirPivot) {
    LogCapture log;
    const auto picture = ParsePicture(
        R"({"title": "P", "type": "Poly", "canvas": {"width": 100, "height": 100},
            "parts": [{"kind": "tones", "name": "T", "key": "part_light", "icon": "sun-o", "countSteps": 1, "stepProgres": 1}],
            "polygons": [{"polygon": {"points": [[0, 0], [50, 0], [50, 50], [0, 50]], "color": "#FFFFFF"}},
                         {"polygon": {"points": [[50, 50], [100, 50], [100, 100]], "color": "#123456"}}]})",
        "poly.json");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->type, ArtType::Poly);
    EXPECT_FALSE(picture->parts[0].mesh);
    // With no mesh to measure, the part's bounds are the whole 2 x 2 world area at z 0.
    EXPECT_EQ(picture->parts[0].boundsMin, engine::Vec3(-1, -1, 0));
    EXPECT_EQ(picture->parts[0].boundsMax, engine::Vec3(1, 1, 0));
    ASSERT_EQ(picture->pieces.size(), 2u);
    const PolyPiece& first = picture->pieces[0];
    EXPECT_FLOAT_EQ(first.pivot.x, -0.5f);
    EXPECT_FLOAT_EQ(first.pivot.y, 0.5f);
    // Depth is carried by the pivot; the mesh bounds checked below stay at z 0.
    EXPECT_GT(first.pivot.z, picture->pieces[1].pivot.z) << "later pieces lie nearer the camera";
    EXPECT_EQ(first.mesh->vertices.front().normal, engine::Vec3(0, 0, -1));
    EXPECT_EQ(first.mesh->BoundsMin(), engine::Vec3(-0.5f, -0.5f, 0));
    EXPECT_EQ(first.mesh->BoundsMax(), engine::Vec3(0.5f, 0.5f, 0));
}

// Besides an ordinary triangle there are three points on one line and an outline that crosses
// itself at (5, 5). The line is dropped with a warning, while the crossing outline passes without
// one. The picture survives because the part still has something to draw;
// `only_shapes_without_area` below is the case where nothing is left.
TEST(ParsePicture, WarnsAndKeepsThePictureForShapesItCanStillDraw) {
    LogCapture log;
    const auto picture = ParsePicture(
        ArtPicture(Part("colors", "Mixed",
                        kTriangle + R"(, {"polygon": {"points": [[0, 0], [10, 10], [20, 20]], "color": "#000000"}},
                                       {"polygon": {"points": [[0, 0], [10, 0], [0, 10], [10, 10]], "color": "#000000"}})",
                        kSteps, "part_unknown")),
        "warn.json");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(log.warnings.size(), 2u) << ::testing::PrintToString(log.warnings);  // the unknown key and the shape without area
    for (const auto& warning : log.warnings) EXPECT_NE(warning.find("warn.json"), std::string::npos) << warning;
}

struct BadPicture {
    std::string name;
    std::string text;
    // Substrings that must appear in the error, in any order; quotes around a part name belong to
    // the match.
    std::vector<std::string> mentions;  // besides the file name
};

class RejectedPicture : public ::testing::TestWithParam<BadPicture> {};

TEST_P(RejectedPicture, GivesNoPictureAndAnErrorNamingFileAndPart) {
    LogCapture log;
    EXPECT_FALSE(ParsePicture(GetParam().text, "pictures/bad.json"));
    // Exactly one error is expected, so the loader must not add follow-up messages for the same
    // picture. The check also makes errors[0] valid.
    ASSERT_EQ(log.errors.size(), 1u);
    const std::string& error = log.errors[0];
    EXPECT_NE(error.find("pictures/bad.json"), std::string::npos) << error;
    for (const auto& mention : GetParam().mentions) EXPECT_NE(error.find(mention), std::string::npos) << error;
}

// Part, shape and point numbers are zero-based. Where kSquarePart comes first the second part is
// the bad one, which shows that one bad part rejects the whole picture. 1e39 is above the largest
// float, about 3.4e38, while 1e38 fits, so that case needs a check beyond the conversion. Likewise
// 2000000000 fits a 32-bit int and has to be refused by a range limit. The names end up in the
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, RejectedPicture,
    ::testing::Values(
        BadPicture{"invalid_json", R"({"title": "Broken", "parts": [)", {"JSON"}},
        BadPicture{"unknown_type", R"({"title": "T", "type": "Sketch", "canvas": {"width": 1, "height": 1}, "parts": []})", {"Sketch"}},
        BadPicture{"no_parts", R"({"title": "T", "type": "Art", "canvas": {"width": 1, "height": 1}, "parts": []})", {"parts"}},
        BadPicture{"part_without_geometry",
                   ArtPicture(kSquarePart + R"(, {"kind": "lines", "name": "Ink", "key": "part_lines", "icon": "pencil",
                                                   "countSteps": 1, "stepProgres": 1})"),
                   {"part 1", "\"Ink\"", "shapes"}},
        BadPicture{"part_with_empty_shapes", ArtPicture(kSquarePart + "," + Part("lines", "Ink", "")), {"part 1", "\"Ink\""}},
        BadPicture{"step_progress_zero",
                   ArtPicture(kSquarePart + "," + Part("tones", "Shade", kTriangle, R"("countSteps": 3, "stepProgres": 0)")),
                   {"part 1", "\"Shade\"", "stepProgres"}},
        BadPicture{"count_steps_zero",
                   ArtPicture(Part("colors", "Sky", kTriangle, R"("countSteps": 0, "stepProgres": 1)")),
                   {"part 0", "\"Sky\"", "countSteps"}},
        BadPicture{"step_progress_beyond_a_float",
                   ArtPicture(Part("tones", "Shade", kTriangle, R"("countSteps": 3, "stepProgres": 1e39)")),
                   {"part 0", "\"Shade\"", "stepProgres"}},
        BadPicture{"step_progress_whose_slot_size_overflows",
                   ArtPicture(Part("tones", "Shade", kTriangle, R"("countSteps": 3, "stepProgres": 1e38)")),
                   {"part 0", "\"Shade\"", "stepProgres"}},
        BadPicture{"count_steps_beyond_range",
                   ArtPicture(Part("colors", "Sky", kTriangle, R"("countSteps": 2000000000, "stepProgres": 1)")),
                   {"part 0", "\"Sky\"", "countSteps"}},
        BadPicture{"point_beyond_a_float",
                   ArtPicture(Part("colors", "Far", R"({"polygon": {"points": [[0, 0], [1e39, 0], [0, 5]], "color": "#000000"}})")),
                   {"part 0", "\"Far\"", "shape 0", "point 1"}},
        BadPicture{"canvas_beyond_range",
                   R"({"title": "T", "type": "Art", "canvas": {"width": 1e30, "height": 1}, "parts": [)" + kSquarePart + "]}",
                   {"width"}},
        BadPicture{"unknown_kind", ArtPicture(Part("glitter", "Sparkle", kTriangle)), {"part 0", "\"Sparkle\"", "glitter"}},
        BadPicture{"polygon_with_two_points",
                   ArtPicture(Part("colors", "Thin", R"({"polygon": {"points": [[0, 0], [5, 5]], "color": "#000000"}})")),
                   {"part 0", "\"Thin\"", "shape 0", "3 points"}},
        BadPicture{"stroke_with_one_point",
                   ArtPicture(Part("lines", "Dot", kTriangle + R"(, {"stroke": {"points": [[0, 0]], "width": 2, "color": "#000000"}})")),
                   {"part 0", "\"Dot\"", "shape 1", "2 points"}},
        BadPicture{"stroke_without_width",
                   ArtPicture(Part("lines", "Flat", R"({"stroke": {"points": [[0, 0], [5, 5]], "width": -1, "color": "#000000"}})")),
                   {"part 0", "\"Flat\"", "width"}},
        BadPicture{"bad_colour",
                   ArtPicture(Part("colors", "Ink", R"({"polygon": {"points": [[0, 0], [5, 0], [0, 5]], "color": "red"}})")),
                   {"part 0", "\"Ink\"", "red"}},
        BadPicture{"only_shapes_without_area",
                   ArtPicture(Part("colors", "Flat", R"({"polygon": {"points": [[0, 0], [5, 5], [9, 9]], "color": "#000000"}})")),
                   {"part 0", "\"Flat\"", "area"}},
        BadPicture{"poly_without_pieces",
                   R"({"title": "P", "type": "Poly", "canvas": {"width": 1, "height": 1},
                       "parts": [{"kind": "tones", "name": "T", "key": "part_light", "icon": "sun-o", "countSteps": 1, "stepProgres": 1}]})",
                   {"polygons"}}),
    [](const auto& test) { return test.param.name; });

TEST(LoadPicture, MissingFileGivesAnErrorNamingIt) {
    LogCapture log;
    // A file that cannot be opened gives an empty result and one error, not an exception.
    EXPECT_FALSE(LoadPicture("/nonexistent/pictures/99_nothing.json"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("/nonexistent/pictures/99_nothing.json"), std::string::npos);
}

TEST(LoadAllPictures, NumbersLevelsByTheFilePrefixAndLogsEveryLevelLeftEmpty) {
    LogCapture log;
    // The random suffix makes it unlikely that two runs share a folder.
    const auto folder = std::filesystem::temp_directory_path() / ("brushwork_pictures_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the loader reads it.
    const auto write = [&](const char* name, const std::string& text) { std::ofstream(folder / name) << text; };
    // Level 0 has no file, level 2 a broken one, level 3 two files.
    write("04_last.json", ArtPicture(kSquarePart));
    write("01_first.json", ArtPicture(kSquarePart));
    write("02_broken.json", "{");
    write("03_a.json", ArtPicture(kSquarePart));
    write("03_b.json", ArtPicture(kSquarePart));
    write("5_short.json", ArtPicture(kSquarePart));
    write("123_long.json", ArtPicture(kSquarePart));
    write("notes.txt", "not a picture");

    const auto pictures = LoadAllPictures(folder);
    // Removed before the checks, because a failing ASSERT returns at once and would leave the
    // folder behind.
    std::filesystem::remove_all(folder);

    // Levels come back in ascending order although 04 was written first, and gaps are skipped
    // rather than filled, so position 1 holds level 3. Of the two files for level 3, 03_a.json
    // wins and 03_b.json is reported.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].index, 1);
    EXPECT_EQ(pictures[0].source.filename(), "01_first.json");
    EXPECT_EQ(pictures[1].index, 3);
    EXPECT_EQ(pictures[1].source.filename(), "03_a.json");
    EXPECT_EQ(pictures[2].index, 4);
    const auto logged = [&](const std::string& text) {
        return std::any_of(log.errors.begin(), log.errors.end(),
                           [&](const std::string& error) { return error.find(text) != std::string::npos; });
    };
    // One error for each of the five texts below. The exact count also shows that notes.txt is
    // passed over silently and that level 2 is reported once, through its broken file, not again
    // as an empty level.
    EXPECT_EQ(log.errors.size(), 5u);
    for (const char* text : {"level 0", "02_broken.json", "03_b.json", "5_short.json", "123_long.json"}) {
        EXPECT_TRUE(logged(text)) << text;
    }
}

// The prefix is exactly two digits: one digit, three digits, letters and an empty name give no
// level. An underscore need not follow, as 07.json shows. Level 0 is a real result, so absence is
// told by an empty optional and not by zero.
TEST(LevelOfFileName, ReadsTheTwoDigitPrefix) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"00_mona_lisa.json", 0}, {"09_wanderer.json", 9}, {"42_x.json", 42}, {"07.json", 7},
        {"7_x.json", std::nullopt}, {"123_x.json", std::nullopt}, {"ab_x.json", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [name, level] : cases) EXPECT_EQ(LevelOfFileName(name), level) << name;
}

// A missing folder is reported once, not once per level, and gives an empty list instead of an
// exception.
TEST(LoadAllPictures, MissingFolderGivesAnErrorAndNoPictures) {
    LogCapture log;
    EXPECT_TRUE(LoadAllPictures("/nonexistent/pictures").empty());
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace gallery
