#pragma once
// A ghost button showing one of the toolkit's icons (the tour views' arrows and close controls).
#include "engine/widgets/Button.h"
#include "ui/builder/Builder.h"

#include <QPointer>

Builder::PushButton TourIconButton(const QString& name, const QString& icon, QPointer<Button>& slot);
