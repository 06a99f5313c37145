#pragma once
// A small mine for the vehicle's tests and benchmark: tiles with resting
// trigger zones that do, when the vehicle's zones reach them, what the mine's
// tiles do for the vehicle (speed, position, fuel, drilling event when the
// front arrives; depth and contents when the body arrives), a surface strip
// above row 0, and the grid answers the controller asks for. Cell (r, c)
// stands at (c * s, -r * s); the strip covers the row above row 0.

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Triggers.h"
#include "vehicle/ActionEvents.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"
#include "vehicle/VehicleRig.h"

namespace testmine {

inline bool IsStoneContent(int m) { return m == 13 || m == 14 || m == 27 || m == 28; }
inline bool IsMineral(int m) { return (m >= 1 && m <= 12 && m != 5) || (m >= 29 && m <= 33); }

class TestTile : public engine::Component {
  public:
    int row = 0, col = 0;
    int mineValue = 0;
    int colorIndex = 0;

    bool isStone() const { return colorIndex != 2 && IsStoneContent(mineValue); }

    void OnTriggerEnter2D(engine::TriggerZone& other) override {
        PlayerMovement* pm = PlayerMovement::instance;
        PlayerData* pd = PlayerData::instance;
        if (!pm || !pd) return;
        if (other.layer() == VehicleRig::kFrontLayer) {
            if (colorIndex <= 1) ActionEvents::OnPlayerDrillAction();
            pm->currentRow = row;
            pm->curentColom = col;
            pm->Setspeed(colorIndex);
            pd->FuelMeterShow(colorIndex < 2 ? 4 : 2);
        } else if (other.layer() == VehicleRig::kBodyLayer) {
            const bool drilled = colorIndex == 2;
            colorIndex = 2;
            pd->MeterShow(row);
            if (drilled) return;  // a tunnel holds nothing any more
            if (IsMineral(mineValue)) pd->CargoStore(mineValue);
            switch (mineValue) {
                case 13:
                    pd->DecreaseHealth(5);
                    break;
                case 14:
                    pd->DecreaseHealth(10);
                    break;
                case 27:
                    pd->DecreaseHealth(13);
                    break;
                case 28:
                    pd->DecreaseHealth(16);
                    break;
                case 15:
                case 16:
                    pd->AddFuelBarrel(mineValue);
                    break;
                default:
                    break;
            }
            mineValue = 0;
        }
    }
};

class SurfaceStrip : public engine::Component {
  public:
    void OnTriggerEnter2D(engine::TriggerZone& other) override {
        PlayerMovement* pm = PlayerMovement::instance;
        if (!pm) return;
        if (other.layer() == VehicleRig::kFrontLayer) {
            pm->NextMove(-1, -1);
            pm->Setspeed(2);
        } else if (other.layer() == VehicleRig::kBodyLayer && PlayerData::instance) {
            PlayerData::instance->MeterShow(-1);
        }
    }
};

class Mine : public VehicleGrid {
  public:
    Mine(engine::Scene& scene, int rows, int cols, float spacing = 1.f)
        : rows_(rows), cols_(cols), spacing_(spacing) {
        tiles_.reserve(static_cast<std::size_t>(rows * cols));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                engine::GameObject& g = scene.CreateObject("tile");
                g.transform().setPosition(TilePosition(r, c));
                auto& zone = g.AddComponent<engine::TriggerZone>();
                zone.size = {spacing, spacing};
                zone.resting = true;
                zone.Refresh();  // joins the world's resting grid, costing nothing per frame
                auto& tile = g.AddComponent<TestTile>();
                tile.row = r;
                tile.col = c;
                tiles_.push_back(&tile);
            }
        }
        engine::GameObject& strip = scene.CreateObject("surface");
        strip.transform().setPosition({(cols - 1) * spacing / 2, spacing, 0});
        auto& zone = strip.AddComponent<engine::TriggerZone>();
        zone.size = {cols * spacing, spacing};
        zone.resting = true;
        zone.Refresh();
        strip.AddComponent<SurfaceStrip>();
    }

    TestTile& tile(int r, int c) { return *tiles_[static_cast<std::size_t>(r * cols_ + c)]; }
    /// Where the vehicle waits on the surface: above the middle column.
    engine::Vec3 SpawnPoint() const { return {TilePosition(0, cols_ / 2).x, spacing_, 0}; }

    int GridRows() const override { return rows_; }
    int GridCollumns() const override { return cols_; }
    float gridTileDistanceOffset() const override { return spacing_; }
    engine::Vec3 TilePosition(int r, int c) const override {
        return {c * spacing_, -r * spacing_, 0};
    }
    bool TileAt(int r, int c, Tile& out) const override {
        if (r < 0 || c < 0 || r >= rows_ || c >= cols_) return false;
        const TestTile& t = *tiles_[static_cast<std::size_t>(r * cols_ + c)];
        out.mineValue = t.colorIndex == 2 ? 0 : t.mineValue;
        out.isStone = t.isStone();
        return true;
    }

  private:
    int rows_, cols_;
    float spacing_;
    std::vector<TestTile*> tiles_;
};

}  // namespace testmine
