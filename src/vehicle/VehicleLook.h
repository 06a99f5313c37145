#pragma once
// The vehicle as the player sees it in the 2D mine. The controller poses a
// 3D model (PlayerMovement's per-direction rotations) and spins the drill and
// the tyres about their own axes; the pictures are flat, so this view turns
// those into what a side view shows: the body faces right or left (mirrored)
// or points its drill down or up; the drill's spin runs through its frames;
// the tyres turn about their axles, which face the camera.
//
// Lives on the object that carries the pictures (a child of the vehicle, not
// of the model) and reads the model, the drill and the tyres after they moved.

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/render/Material.h"

class VehicleLook : public engine::Component {
  public:
    engine::ObjectId model;               // the posed model (PlayerMovement.player3DObj)
    engine::ObjectId drill;               // the drill spinner under the model
    std::vector<engine::ObjectId> tyres;  // the tyre spinners under the model
    engine::ObjectId drillPicture;        // pictures under this object
    std::vector<engine::ObjectId> tyrePictures;
    /// The body's material (PlayerMovement.playerMat): the drill belongs to the
    /// body and is drawn in the look the body shows.
    engine::MaterialRef bodyMaterial;
    /// The drill's frames by the body's picture, one per quarter turn about its
    /// forward axis.
    std::map<std::string, std::vector<std::string>> drillFrames;
    /// Scale of the pictures (mirrored for the left pose).
    float size = 1;

    void LateUpdate() override;

    /// Facing of a model pose: 1 down, 2 right, 3 left, 4 up (the movement codes).
    static int FacingOf(float eulerX, float eulerY);
};
