#include "world/NewGridTile.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "persistence/SaveAndLoadData.h"
#include "world/MineData.h"
#include "world/MineHooks.h"

namespace {

constexpr int kDrilled = 2;
constexpr int kTilesClearedMission = 14;
constexpr std::string_view kPowerButton = "SpecialPower_Btn";

}  // namespace

void NewGridTile::SetArt(std::shared_ptr<const Art> look) {
    art = std::move(look);
    if (!art) {
        topTileSprite = {};
        mineSp = {};
        spColors = miniSpColors = mineralClr = {};
        drillMineSmoke = drilStoneSmoke = drilMine = drilStone = {};
        sonarPulseParti = blastExploParti = laserBlastParti = {};
        return;
    }
    topTileSprite = art->topTileSprite;
    mineSp = art->mineSp;
    spColors = art->spColors;
    miniSpColors = art->miniSpColors;
    mineralClr = art->mineralClr;
    drillMineSmoke = art->drillMineSmoke;
    drilStoneSmoke = art->drilStoneSmoke;
    drilMine = art->drilMine;
    drilStone = art->drilStone;
    sonarPulseParti = art->sonarPulseParti;
    blastExploParti = art->blastExploParti;
    laserBlastParti = art->laserBlastParti;
}

void NewGridTile::Awake() {
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    const engine::Transform& self = transform();
    minimapSPRenderer = self.childCount() > 0
                            ? self.GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()
                            : nullptr;
}

void NewGridTile::TileSet() {
    isMine = isStone = isFuel = isGem = isSpecialPower = isOsmium = false;
    const MineData* data = MineData::instance;
    const auto i = static_cast<std::size_t>(tileIndex);
    if (!data || tileIndex < 0 || i >= data->mineTileNo.size() ||
        i >= data->mineColorIndex.size()) {
        engine::log::WarningOnce("NewGridTile.TileSet",
                                 "NewGridTile: no mine list entry for tile " +
                                     std::to_string(tileIndex) + "; such tiles stay hidden earth");
        mineValue = 0;
        colorIndex = 0;
    } else {
        mineValue = data->mineTileNo[i];
        colorIndex = data->mineColorIndex[i];
    }
    const int m = mineValue;
    const int k = colorIndex;

    if (data && m != Minerals::none) {
        const TileClassification& kinds = data->classification;
        if (k != kDrilled && kinds.IsStone(m)) {
            isStone = true;
        } else if (TileClassification::IsFuel(m)) {
            isFuel = true;
        } else if (kinds.IsMineral(m)) {
            isMine = true;
        } else if (kinds.IsGem(m)) {
            if (m == Minerals::Osmium) {
                isOsmium = isStone = true;  // hidden osmium passes for a stone
            } else {
                isGem = true;
            }
        } else if (kinds.IsSpecialPower(m)) {
            isSpecialPower = true;
            MineHooks::Run(MineHooks::SpecialPowerSet, *this, m);
        }
    }

    // A power button left over from the tile's previous content goes.
    if (!isSpecialPower && transform().childCount() > 1) {
        engine::GameObject& second = transform().GetChild(1)->gameObject();
        if (second.name().find(kPowerButton) != std::string::npos) scene().Destroy(second);
    }

    if (spriteRenderer) {
        const int shown = isOsmium ? static_cast<int>(Minerals::Stone) : m;
        if (rowIndex == 0) {
            spriteRenderer->sprite = std::string(topTileSprite);
        } else if (shown >= 0 && static_cast<std::size_t>(shown) < mineSp.size()) {
            spriteRenderer->sprite = mineSp[static_cast<std::size_t>(shown)];
        } else if (!mineSp.empty()) {
            spriteRenderer->sprite = mineSp[0];  // an unknown content is drawn and dug as earth
        }
    }
    Tint(k);
    MinimapColorSet(k);
}

void NewGridTile::Tint(int index) {
    if (!spriteRenderer || index < 0 || static_cast<std::size_t>(index) >= spColors.size()) return;
    spriteRenderer->color = spColors[static_cast<std::size_t>(index)];
}

void NewGridTile::SetTileSprite(int index) {
    if (colorIndex >= index) return;
    colorIndex = index;
    Tint(index);
    MinimapColorSet(index);
    if (index == kDrilled && !MineHooks::Read(MineHooks::isMazeSpecial)) {
        MineHooks::Run(MineHooks::UpdateMission, kTilesClearedMission, 1);
    }
    if (SaveAndLoadData::instance) SaveAndLoadData::instance->TileColorChange(tileIndex, index);
}

void NewGridTile::MinimapColorSet(int index) {
    if (!minimapSPRenderer) return;
    const std::span<const engine::Color> colors = index == 1 ? mineralClr : miniSpColors;
    const int entry = index == 1 ? mineValue : index;
    if (entry >= 0 && static_cast<std::size_t>(entry) < colors.size()) {
        minimapSPRenderer->color = colors[static_cast<std::size_t>(entry)];
    }
}
