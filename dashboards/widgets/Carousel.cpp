/*
 * Slides sit end to end on one strip, and moving the strip behind the viewport brings the chosen
 * one into view. The longer SetSlide fills a slide, taking it from a pool that SlideAt grows on
 * demand; the one-argument SetSlide only sets a target, which Update then approaches frame by
 * frame. _slides and _inUse grow together and share their indexes, while TotalSlides counts the
 * slides on offer and can be smaller than the pool.
 */
#include "dashboards/widgets/Carousel.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "ui/popups/PopupDetails.h"

#include <algorithm>
#include <cmath>

QString Carousel::RemainingText(int complete, int total)
{
    // Overshoot counts as done: 7 of 5 leaves -2 and reads "Completed", as 5 of 5 does.
    const int remaining = total - complete;
    if (remaining <= 0) return QStringLiteral("Completed");
    if (remaining == 1) return QStringLiteral("1 session remaining");
    return QString::number(remaining) + QStringLiteral(" sessions remaining");
}

float Carousel::Progress(int complete, int total) { return total <= 0 ? 0.f : float(complete) / float(total) * 100.f; }

CarouselSlideView& Carousel::SlideAt(int index)
{
    // Fills every gap up to index, so asking for slide 3 of an empty pool makes four, each
    // switched off and not in use until SetSlide fills it. The returned reference points into the
    // vector and does not survive a later growth.
    while (int(_slides.size()) <= index) {
        CarouselSlideView slide;
        slide.root = view.slideTemplate(slide).Make(view.strip);
        if (slide.slider) slide.slider->SetInteractable(false);  // shows progress, takes no input
        _slides.push_back(slide);
        _inUse.push_back(false);
        Place(int(_slides.size()) - 1);
        Engine::SetActive(slide.root, false);
    }
    return _slides[std::size_t(index)];
}

void Carousel::Place(int index)
{
    QWidget* root = _slides[std::size_t(index)].root;
    const int step = Step();
    if (IsVertical) root->setGeometry(0, index * step, view.slideWidth, view.slideHeight);
    else root->setGeometry(index * step, 0, view.slideWidth, view.slideHeight);
    // The strip grows with the pool because it clips its children: three slides 300 wide need a
    // strip of 900.
    const int count = int(_slides.size());
    if (IsVertical) view.strip->resize(view.slideWidth, count * step);
    else view.strip->resize(count * step, view.slideHeight);
}

void Carousel::AddSlide(const QString& text, int complete, int total, const QString& description, bool textOnly)
{
    // TotalSlides is the index just past the last slide on offer, and filling that one raises the
    // count, so repeated calls append.
    SetSlide(TotalSlides, text, complete, total, description, textOnly);
}

void Carousel::SetSlide(int index, const QString& text, int complete, int total, const QString& description, bool textOnly)
{
    if (index < 0) return;
    CarouselSlideView& slide = SlideAt(index);
    if (index >= TotalSlides) TotalSlides = index + 1;
    slide.title->SetText(Title + QStringLiteral(" ") + QString::number(index + 1));
    slide.subTitle->SetText(text.toUpper());
    const bool blank = description.trimmed().isEmpty();
    if (slide.infoMark) slide.infoMark->setVisible(!blank);
    slide.infoText = blank ? QString() : description;
    if (slide.seeMore) {
        slide.seeMore->setVisible(!blank);
        // Slides are reused, so the listener of an earlier fill has to go first, or one click
        // would also show the old details.
        slide.seeMore->onClick.RemoveAllListeners();
        if (!blank) {
            const QString header = QStringLiteral("My Program # ") + QString::number(index + 1);
            slide.seeMore->onClick.AddListener(this, [this, header, text, description] {
                if (PopupDetails) PopupDetails->ShowPopup(header, text, description);
            });
        }
    }
    if (!textOnly && slide.slider) {
        slide.sliderText->SetText(RemainingText(complete, total));
        slide.slider->SetValueWithoutNotify(Progress(complete, total));
    }
    // Has to be set before IsSlideDrawn is asked, since that refuses a slide not in use.
    _inUse[std::size_t(index)] = true;
    Engine::SetActive(slide.root, IsSlideDrawn(index));
    if (index == CurrentSlide) ShowInfoOf(index);
    SetArrowsInteractivity();
}

void Carousel::ShowInfoOf(int index)
{
    if (!InfoHover) return;
    const bool known = index >= 0 && index < int(_slides.size()) && _inUse[std::size_t(index)];
    InfoHover->Text = known ? _slides[std::size_t(index)].infoText : QString();
}

void Carousel::SetSlide(int slide)
{
    // The strip moves backwards to show later slides: slide 2 with a step of 300 has the inset
    // -600.
    _targetInset = int(std::nearbyint(-(double(Step()) * slide)));  // halves to the even neighbour
    CurrentSlide = slide;
    ShowInfoOf(slide);
    // Starting from the strip's present inset lets a new choice in mid-motion carry on from there
    // without a jump.
    _value = float(Inset());
    SetArrowsInteractivity();
    _moving = true;
    DrawSlides();
}

void Carousel::NextSlide()
{
    if (TotalSlides <= 0) return;
    // Wraps round, unlike the arrows' visibility: with three slides, slide 2 is followed by slide
    // 0.
    SetSlide((CurrentSlide + 1) % TotalSlides);
}

void Carousel::PreviousSlide()
{
    if (TotalSlides <= 0) return;
    SetSlide(CurrentSlide - 1 < 0 ? TotalSlides - 1 : CurrentSlide - 1);
}

void Carousel::DeactiveSlidesAfterIndex(int index)
{
    // An index of -1 empties the carousel: each slide is switched off and TotalSlides becomes 0.
    // The widgets stay in the pool for the next fill, and CurrentSlide is not changed.
    for (int i = std::max(0, index + 1); i < int(_slides.size()); ++i) {
        _inUse[std::size_t(i)] = false;
        Engine::SetActive(_slides[std::size_t(i)].root, false);
    }
    TotalSlides = index + 1;
    SetArrowsInteractivity();
}

void Carousel::SetArrowsInteractivity()
{
    if (view.leftArrow) view.leftArrow->setVisible(CurrentSlide > 0);
    if (view.rightArrow) view.rightArrow->setVisible(CurrentSlide < TotalSlides - 1);
}

int Carousel::Inset() const
{
    if (!view.strip) return 0;
    return IsVertical ? view.strip->y() : view.strip->x();
}

void Carousel::SetInset(int inset)
{
    if (IsVertical) view.strip->move(view.strip->x(), inset);
    else view.strip->move(inset, view.strip->y());
}

bool Carousel::IsSlideDrawn(int index) const
{
    if (index < 0 || index >= int(_slides.size()) || !_inUse[std::size_t(index)]) return false;
    return _moving || index == CurrentSlide;
}

void Carousel::DrawSlides()
{
    for (int i = 0; i < int(_slides.size()); ++i) Engine::SetActive(_slides[std::size_t(i)].root, IsSlideDrawn(i));
}

void Carousel::Update()
{
    if (!_moving) return;  // at rest: nothing per frame
    if (Inset() != _targetInset) {
        // Each frame covers a share of the distance left, half of it at Speed 5 and a 0.1 second
        // frame. The cap at 1 makes a long frame land on the target instead of passing it.
        const float t = std::min(1.f, Speed * Time::DeltaTime());
        _value += (float(_targetInset) - _value) * t;
        // The steps keep shrinking, so without this snap the value might never quite arrive.
        // Heading from 0 to -600, -599.8 truncates to -599 and the motion goes on, while -599.95
        // snaps to -600 and ends it.
        if (std::abs(_value - float(_targetInset)) < 0.1f) _value = float(_targetInset);
        SetInset(int(std::trunc(_value)));
    }
    // Tested apart from the step above, so choosing the slide already in place also ends the
    // motion and switches its neighbours off again.
    if (Inset() == _targetInset) {
        _moving = false;
        DrawSlides();
    }
}
