#pragma once
// The developer customisation scene behind the picker's hidden button: not part of this client
// yet, it says so and leads back to the picker.
class Scene;

namespace DeveloperCustomizeScene {
void Build(Scene& scene);
}
