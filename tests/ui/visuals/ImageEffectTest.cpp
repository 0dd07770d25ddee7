// The image fade: a wait of game time (held while the time scale is 0), then the alpha
// cross-fade over real time (running on while it is 0).
#include "ui/visuals/ImageEffect.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Palette.h"
#include "tests/ui/UiFixture.h"

namespace {
class ImageEffectTest : public UiFixture {
protected:
    void TearDown() override
    {
        Time::SetTimeScale(1);
        UiFixture::TearDown();
    }
};
}

TEST_F(ImageEffectTest, WaitsOnGameTimeThenFadesOnRealTime)
{
    const struct {
        ImageEffect::Type type;
        float from, to;
    } rows[] = {{ImageEffect::Type::FadeIn, 0, 1}, {ImageEffect::Type::FadeOut, 1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.type));
        Time::SetTimeScale(1);
        auto* image = new Image(screen);
        image->SetTint(row.from == 0 ? Palette::HiddenTint() : Palette::NoTint());
        auto* effect = Engine::AddComponent<ImageEffect>(image);
        effect->_imageEffectType = row.type;
        EXPECT_FLOAT_EQ(effect->_initialDelay, 0.1f);
        EXPECT_FLOAT_EQ(effect->_effectDuration, 1.0f);
        screen->show();
        image->show();
        Step(0.05);  // starts: the wait begins
        EXPECT_EQ(effect->_image, image) << "it takes the image of its own object";

        Time::SetTimeScale(0);
        StepFrames(10, 0.1);
        EXPECT_FLOAT_EQ(image->Tint().alphaF(), row.from) << "the wait is game time: it holds at time scale 0";

        Time::SetTimeScale(1);
        StepFrames(3, 0.05);  // the 0.1 s of game time pass and the fade starts
        Time::SetTimeScale(0);
        StepFrames(5, 0.1);  // half of the fade, on real time
        EXPECT_NEAR(image->Tint().alphaF(), 0.5, 0.08);
        StepFrames(6, 0.1);
        EXPECT_FLOAT_EQ(image->Tint().alphaF(), row.to);
    }
}
