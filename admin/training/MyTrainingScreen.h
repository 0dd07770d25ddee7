#pragma once
// The own-training page built into `host`; its confirmation opens on a layer over `overlay`
// (the scene's view; the host's window when none is given).
class UpdateOrgMyTraining;
class QWidget;

namespace MyTrainingScreen {
UpdateOrgMyTraining* Build(QWidget* host, QWidget* overlay = nullptr);
}
