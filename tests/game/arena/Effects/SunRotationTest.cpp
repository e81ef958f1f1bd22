/*
 * Runs the sun component for two frames on a bare light and compares the light's angles with the
 * shared setting. The first frame copies the light's yaw into the setting; after that the setting
 * drives the light, while pitch and roll keep their values.
 */
#include "game/arena/Effects/SunRotation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Roadix::Settings;
using Roadix::SunRotation;

namespace {
class SunRotationTest : public Tests::EngineFixture {};
}

TEST_F(SunRotationTest, TheYawIsTakenFromTheLightAtStartThenHeldAtTheSetting)
{
    Settings* settings = Settings::CreateSceneObject();
    GameObject* light = GameObject::Create("Sun");
    light->transform()->SetEulerAngles(Vector3(50, 33.7f, 0));
    auto* sun = light->AddComponent<SunRotation>();
    // Set before the first Step, because that step already reads the yaw and writes sunAngle.
    sun->settings = Ref<Settings>(settings);
    Step();
    EXPECT_EQ(settings->generalSettings->sunAngle, 33); // truncated to whole degrees
    EXPECT_NEAR(light->transform()->eulerAngles().y, 33.0f, 1e-3f);
    EXPECT_NEAR(light->transform()->eulerAngles().x, 50.0f, 1e-3f);

    // Edited in the debug panel: the light turns on the next frame.
    settings->generalSettings->sunAngle = 120;
    Step();
    EXPECT_NEAR(light->transform()->eulerAngles().y, 120.0f, 1e-3f);
    EXPECT_NEAR(light->transform()->eulerAngles().x, 50.0f, 1e-3f);
    EXPECT_NEAR(light->transform()->eulerAngles().z, 0.0f, 1e-3f);
}
