/*
 * Keeps the options of a choice question and its keyboard strip in step. Strip describes the
 * widget for BuildFrame, and MakeOptions later fills it, so the strip must be built first. A click
 * runs through OnOptionClicked to SelectOption, which leaves at most one option on and then moves
 * the keyboard there.
 */
#include "session/questions/EADQuestionChoice.h"

#include "ui/builder/Builder.h"

int EADQuestionChoice::ChosenIndex() const
{
    for (std::size_t i = 0; i < _options.size(); ++i)
        if (_options[i] && _options[i]->IsOn()) return int(i);
    return -1;
}

void EADQuestionChoice::ClickOption(int index)
{
    if (index >= 0 && index < int(_options.size()) && _options[std::size_t(index)])
        _options[std::size_t(index)]->onClick.Invoke();
}

// Goes through the ordinary click, so a restored answer has the same effects as a pointer click.
// The flag makes TakeFocus return early, which works because the click is handled before
// ClickOption returns.
void EADQuestionChoice::RestoreClick(int index)
{
    // A restored page keeps the keyboard where it was.
    _restoring = true;
    ClickOption(index);
    _restoring = false;
}

Builder::Item EADQuestionChoice::Strip(Layout layout)
{
    using namespace Builder;
    return Custom<OptionStrip>([this, layout](QWidget* parent) {
               auto* strip = new OptionStrip(parent);
               auto list = List<OptionRow>(_rows, [](OptionRow& row) {
                               return Custom<EADQuestionOption>([](QWidget* p) { return new EADQuestionOption(p); })
                                   .Policy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                                   .Bind(row.option);
                           }).Spacing(Space::S);
               if (layout == Layout::Across) list.Across();
               list.Fill(strip);
               return strip;
           })
        .Name(QStringLiteral("Options"))
        .Bind(_strip);
}

void EADQuestionChoice::MakeOptions(const QStringList& texts)
{
    _options.clear();
    _rows.FillCount(int(texts.size()), [&](OptionRow& row, int i) {
        row.option->SetText(texts[i]);
        // Old listeners go first, so an option kept from an earlier call does not handle one click
        // twice or with an old index.
        row.option->onClick.RemoveAllListeners();
        row.option->onClick.AddListener(this, [this, i] { OnOptionClicked(i); });
        _options.emplace_back(row.option);
    });
    _strip->options.clear();
    for (const auto& option : _options) _strip->options.emplace_back(option.data());
    _strip->markCurrent = [this](int i, bool on) {
        if (i < int(_options.size()) && _options[std::size_t(i)]) _options[std::size_t(i)]->SetKeyboardCurrent(on);
    };
}

void EADQuestionChoice::OnOptionClicked(int index)
{
    HideError();
    SelectOption(index);
}

void EADQuestionChoice::SelectOption(int index)
{
    for (const auto& option : _options)
        if (option) option->SetOn(false);
    // An index outside the list leaves everything off: with three options, -1 or 3 clears the
    // choice and the focus stays put.
    if (index < 0 || index >= int(_options.size())) return;
    _options[std::size_t(index)]->SetOn(true);
    TakeFocus(index);
}

void EADQuestionChoice::TakeFocus(int index)
{
    if (!_strip || _restoring) return;
    _strip->Select();
    _strip->SetCurrent(index);
}

void EADQuestionChoice::FillParent()
{
    // Only the horizontal policy changes; the strip keeps its vertical one.
    if (_strip) _strip->setSizePolicy(QSizePolicy::Expanding, _strip->sizePolicy().verticalPolicy());
}
