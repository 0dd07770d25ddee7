// A repaint of the sign-in card (440 px wide, two fields, a button, texts) on its backdrop,
// with its shadow drawn by Qt's blur effect on every paint (0) and from the cached nine-slice
// of the theme's card surface (1), side by side in one run.
// Goal: the cached shadow's repaint under 1 ms.
#include "bench/LoadAverage.h"
#include "ui/builder/Surface.h"
#include "ui/theme/CardShadow.h"
#include "ui/theme/SurfaceStyles.h"

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {
void BM_SignInCardRepaint(benchmark::State& state)
{
    QWidget page;
    page.resize(900, 760);
    auto* card = new Surface(SurfaceStyles::Card(), &page);
    if (state.range(0) == 0) {  // what cards had before: the blur of the effect on each paint
        const ShadowStyle& s = ShadowStyles::Card();
        auto* blur = new QGraphicsDropShadowEffect(card);
        blur->setBlurRadius(s.blur);
        blur->setOffset(s.dx, s.dy);
        blur->setColor(s.color);
        card->setGraphicsEffect(blur);
    }
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(36, 32, 36, 30);
    layout->addWidget(new QLabel("Sign in", card));
    layout->addWidget(new QLabel("User name", card));
    layout->addWidget(new QLineEdit("alex.trainee", card));
    layout->addWidget(new QLabel("Password", card));
    auto* password = new QLineEdit("secret", card);
    password->setEchoMode(QLineEdit::Password);
    layout->addWidget(password);
    layout->addWidget(new QPushButton("Sign in", card));
    card->setFixedSize(440, 520);
    card->move(230, 120);
    page.ensurePolished();
    layout->activate();
    QImage target(page.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        page.render(&painter);
    }
    state.SetLabel(qobject_cast<CardShadow*>(card->graphicsEffect()) ? "cached nine-slice" : "blur effect");
    if (state.range(0) == 1) ReportGoal(state, "goal_us", 1000);
}
}

BENCHMARK(BM_SignInCardRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
