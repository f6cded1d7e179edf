/*
 * Checks what the factory turns picture data into: a template object that holds the meshes, tools,
 * stroke clips and slot entries of a picture. Most data comes from the small builders of the
 * fixture, so the expected numbers can be traced there, while two tests use real picture files.
 * Build gives the template itself, and Show builds one and places a live copy under the turntable.
 * The copy tests matter because references inside a template must lead to the copy's own objects
 * once it is instantiated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "gallery/gun_party_prefab.hpp"
#include "gallery/picture_factory.hpp"
#include "gallery/picture_fixture.hpp"
#include "gallery/pictures/picture_loader.hpp"
#include "gallery/tools/stroke_clip.hpp"
#include "platform/anim/animation.hpp"
#include "platform/scene3d/mesh_renderer.hpp"

using gallery::PartKind;
using gallery_testing::ArtPicture;
using gallery_testing::PictureWorld;
using gallery_testing::PolyPicture;

namespace {

class PictureFactoryTest : public ::testing::Test {
protected:
    PictureWorld screen;
    engine::Engine& engine() { return screen.world.engine(); }
};

TEST_F(PictureFactoryTest, AnArtTemplateHasAHiddenDissolveMeshPerPartToolsAndAClipPerSlot) {
    // The four kinds are ordered so that the two clip lists checked below come out interleaved,
    // which a simple split in half would not satisfy.
    const auto data = ArtPicture("Haystacks", {PartKind::lines, PartKind::tones, PartKind::colors, PartKind::category});
    engine::GameObject* root = screen.factory.Build(data);
    // Find searches the live scene, so a template must stay out of it until a copy is made.
    EXPECT_EQ(engine().Find("Haystacks"), nullptr) << "a template is not live";

    const auto* gun = root->GetComponent<GunPartyPrefab>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->MyType, ArtType::Art);
    EXPECT_EQ(gun->nameGun, "Haystacks");
    EXPECT_NE(gun->iconGun, nullptr);
    ASSERT_EQ(gun->gunAll_3D_Party.size(), 4u);
    ASSERT_TRUE(gun->onlyArt);
    EXPECT_EQ(gun->onlyArt->childCount(), 4u);

    const engine::Material* previous = nullptr;
    for (std::size_t k = 0; k < 4; ++k) {
        const GunPartyInPrefab& entry = gun->gunAll_3D_Party[k];
        EXPECT_EQ(entry.nameParty, data.parts[k].name);
        EXPECT_EQ(entry.keyForTranslate, data.parts[k].key);
        EXPECT_EQ(entry.curTypeParty, data.parts[k].kind);
        // The 4 steps and the progress of 2 are what the fixture's Part gives each part, so they
        // must pass through the factory unchanged.
        EXPECT_EQ(entry.countSteps, 4);
        EXPECT_FLOAT_EQ(entry.stepProgres, 2);
        EXPECT_NE(entry.iconParty, nullptr);
        ASSERT_TRUE(entry.meshRendererParty) << k;
        EXPECT_EQ(entry.meshRendererParty->gameObject()->parent(), gun->onlyArt.get());
        EXPECT_EQ(entry.meshRendererParty->mesh, data.parts[k].mesh);
        const engine::Material* material = entry.meshRendererParty->sharedMaterial.get();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->shader, engine::ShaderKind::Dissolve);
        // An amount of 1 is fully dissolved, so an unpainted part starts out invisible. The
        // fallback of -1 would come back if the factory had not set the value at all.
        EXPECT_FLOAT_EQ(material->GetFloat("_DissolveAmount", -1), 1);
        EXPECT_NE(material, previous) << "each part dissolves on its own";
        previous = material;
    }

    ASSERT_EQ(gun->allAnimClips.size(), 4u);
    // Clips keep the order of the parts, and the kind decides the list: lines and category go
    // together, as 0 and 3, while tones and colors form the other list, as 1 and 2.
    EXPECT_EQ(gun->allLineAnimClips, (GunPartyPrefab::ClipList{gun->allAnimClips[0], gun->allAnimClips[3]}));
    EXPECT_EQ(gun->allToneAndColorAnimClips, (GunPartyPrefab::ClipList{gun->allAnimClips[1], gun->allAnimClips[2]}));
    for (const auto* tool : {gun->brush.get(), gun->pencil.get()}) {
        ASSERT_NE(tool, nullptr);
        // A tool starts hidden and must not play by itself, since it should be seen only while a
        // stroke clip runs.
        EXPECT_FALSE(tool->gameObject()->activeSelf());
        EXPECT_FALSE(tool->playAutomatically);
        const auto* renderer = tool->gameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->mesh);
        // A plain square needs just six indices, so more than a hundred shows that the tool has a
        // modelled shape.
        EXPECT_GT(renderer->mesh->indices.size(), 100u);
    }
}

TEST_F(PictureFactoryTest, AStrokeClipPaintsWithinItsPartsBoxFromTheSideThePaintingFaces) {
    // Runs once for a painting that faces +z and once for -z, because the tool has to approach
    // from the side the viewer is on.
    for (const float facing : {1.0f, -1.0f}) {
        const auto data = ArtPicture("Haystacks", {PartKind::lines, PartKind::tones}, facing);
        const auto* gun = screen.factory.Build(data)->GetComponent<GunPartyPrefab>();
        // Uses the second part, whose box spans x from 1 to 1.5. A clip that ignored the box and
        // stroked around the origin would fail here.
        const auto& clip = *gun->allAnimClips[1];
        EXPECT_FLOAT_EQ(clip.length(), gallery::kStrokeClipSeconds);
        ASSERT_EQ(clip.transformCurves().size(), 1u);
        const auto& position = clip.transformCurves()[0].position;
        const engine::Vec3 low = data.parts[1].boundsMin, high = data.parts[1].boundsMax;
        // The painted surface is the face of the box nearest the viewer: z is 0.002 when facing +z
        // and 0 when facing -z.
        const float surface = facing > 0 ? high.z : low.z;
        // Multiplying by facing turns the offset into a distance toward the viewer on either side.
        // Facing -z, a tip at z -0.3 gives (-0.3 - 0) times -1, which is 0.3 and passes.
        EXPECT_GT((position.Evaluate(0).z - surface) * facing, 0.2f) << "comes down from the viewer's side";
        EXPECT_GT((position.Evaluate(clip.length()).z - surface) * facing, 0.2f) << "lifts off";
        // Turns the up axis by the clip's rotation in mid-stroke, which gives the direction in
        // which the handle points.
        const engine::Vec3 lean = clip.transformCurves()[0].rotation.Evaluate(0.3f) * engine::Vec3(0, 1, 0);
        EXPECT_GT(lean.z * facing, 0.3f) << "the handle leans toward the viewer";
        // Both start at the opposite edge of the box, so the first sample already replaces them
        // and the range grows from there.
        float leftmost = high.x, rightmost = low.x;
        for (float t = 0; t <= clip.length(); t += 0.01f) {
            const engine::Vec3 tip = position.Evaluate(t);
            EXPECT_TRUE(tip.x >= low.x && tip.x <= high.x && tip.y >= low.y && tip.y <= high.y) << t;
            EXPECT_GE((tip.z - surface) * facing, 0.0f) << "never behind the surface";
            leftmost = std::min(leftmost, tip.x);
            rightmost = std::max(rightmost, tip.x);
        }
        // The part is 0.5 wide, so the tip has to sweep more than 0.25 from side to side.
        EXPECT_GT(rightmost - leftmost, (high.x - low.x) * 0.5f) << "strokes cross the part";
    }
}

TEST_F(PictureFactoryTest, APolyTemplateHasAPieceObjectPerPolygonAndACopyFindsItsOwnParts) {
    const auto data = PolyPicture("Lilies", 6);
    engine::GameObject* root = screen.factory.Build(data);
    const auto* gun = root->GetComponent<GunPartyPrefab>();
    EXPECT_EQ(gun->MyType, ArtType::Poly);
    ASSERT_TRUE(gun->_polyRoot);
    ASSERT_EQ(gun->_polyRoot->childCount(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const engine::GameObject* piece = gun->_polyRoot->GetChild(i);
        EXPECT_EQ(piece->transform().localPosition(), data.pieces[i].pivot);
        const auto* renderer = piece->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->mesh, data.pieces[i].mesh);
    }
    // The mesh belongs to the pieces under the poly root, so the slot's reference stays empty and
    // code that uses it has to check first.
    EXPECT_FALSE(gun->gunAll_3D_Party[0].meshRendererParty) << "Poly slots have no mesh of their own";
    EXPECT_TRUE(gun->PolyParts().empty()) << "filled when a copy is created";

    // Show builds a second template from the same data and copies that one, so the copy does not
    // descend from the root checked above.
    const auto* copy = screen.Show(data);
    // One more than the six pieces, because the root of the pieces is part of the list.
    EXPECT_EQ(copy->PolyParts().size(), 7u);
    // The references were set on the template. If they still led there after copying, the tools
    // and pieces on the screen would not be the ones that get moved and revealed.
    EXPECT_TRUE(copy->_polyRoot->IsChildOf(copy->gameObject()));
    EXPECT_TRUE(copy->brush->gameObject()->IsChildOf(copy->gameObject()));
    EXPECT_TRUE(copy->pencil->gameObject()->IsChildOf(copy->gameObject()));
}

TEST_F(PictureFactoryTest, ACopyOfAnArtTemplatePointsAtItsOwnMeshes) {
    const auto* copy = screen.Show(ArtPicture("Haystacks", {PartKind::lines, PartKind::colors}));
    for (const auto& entry : copy->gunAll_3D_Party) {
        ASSERT_TRUE(entry.meshRendererParty);
        // The parent is compared with the copy's own onlyArt, so a reference that still led to the
        // template's mesh would fail even though the two look alike.
        EXPECT_EQ(entry.meshRendererParty->gameObject()->parent(), copy->onlyArt.get());
    }
    EXPECT_TRUE(copy->onlyArt->IsChildOf(copy->gameObject()));
}

TEST_F(PictureFactoryTest, APictureWithoutPartsStillBuilds) {
    // Neither a type nor parts are set, so the test covers the default picture type with empty
    // lists.
    gallery::PictureData art;
    art.title = "Blank";
    const auto* copy = screen.Show(art);
    EXPECT_TRUE(copy->gunAll_3D_Party.empty());
    EXPECT_EQ(copy->onlyArt->childCount(), 0u);
    EXPECT_TRUE(copy->allAnimClips.empty());
    // The figure is static and belongs to the current level, not to this copy. No slot progress
    // was set here, and it must still come out as 0.
    EXPECT_FLOAT_EQ(GunPartyPrefab::CurrentProgress(), 0);
}

TEST_F(PictureFactoryTest, TheScreamFileBuildsAnArtTemplateWithItsParts) {
    const auto data = gallery::LoadPicture(std::filesystem::path(BRUSHWORK_ASSETS_DIR) / "pictures" / "02_the_scream.json");
    // The loader returns an optional that is empty on failure, so the test has to stop here before
    // the value is used.
    ASSERT_TRUE(data.has_value());
    const auto* gun = screen.factory.Build(*data)->GetComponent<GunPartyPrefab>();
    EXPECT_EQ(gun->nameGun, "The Scream");
    EXPECT_EQ(gun->MyType, ArtType::Art);
    // Counts are compared with the loaded data and not with fixed numbers, so the picture file can
    // gain or lose parts without breaking the test.
    ASSERT_EQ(gun->gunAll_3D_Party.size(), data->parts.size());
    EXPECT_EQ(gun->allAnimClips.size(), data->parts.size());
    for (const auto& entry : gun->gunAll_3D_Party) {
        ASSERT_TRUE(entry.meshRendererParty);
        EXPECT_GT(entry.meshRendererParty->mesh->indices.size(), 0u) << entry.nameParty;
    }
}

TEST_F(PictureFactoryTest, BuildAllLeavesOutFilesTheLoaderRefuses) {
    // The folder lies in the test world's own data directory, so the real pictures are only read
    // and copied, never changed.
    const auto folder = screen.world.dataDir() / "pictures";
    std::filesystem::create_directories(folder);
    const auto real = std::filesystem::path(BRUSHWORK_ASSETS_DIR) / "pictures";
    std::filesystem::copy_file(real / "00_mona_lisa.json", folder / "00_mona_lisa.json");
    // The stream is a temporary that closes at the end of this statement, so the broken text is on
    // disk before BuildAll reads the folder.
    std::ofstream(folder / "01_broken.json") << "{ not json";
    // Copied under a new number so that it follows the broken file. That puts the bad file in the
    // middle, where it could stop the run or leave a gap.
    std::filesystem::copy_file(real / "01_great_wave.json", folder / "02_great_wave.json");

    const auto templates = screen.factory.BuildAll(folder);
    ASSERT_EQ(templates.size(), 2u);
    // The types tell the two apart: the first file is an Art picture and the last a Poly one. The
    // refused file takes up no place between them, but its name has to appear in the log.
    EXPECT_EQ(templates[0]->GetComponent<GunPartyPrefab>()->MyType, ArtType::Art);
    EXPECT_EQ(templates[1]->GetComponent<GunPartyPrefab>()->MyType, ArtType::Poly);
    EXPECT_TRUE(screen.world.LogContains("01_broken.json"));
}

}  // namespace
