/*
 * Builds a strip of large cards of which one at a time is chosen, and plays a card's video on
 * request. Init turns the template's items into cards and fills _options and the strip's list in
 * the same order, so one position serves ClickCard, PlayMedia and the keyboard mark. ClickCard
 * makes the choice both for a click and for a restored answer. Videos are fetched in a coroutine,
 * so the page does not wait for the download.
 */
#include "session/questions/EADQuestionSelectBig.h"

#include "session/questions/EADQuestionSelectSimple.h"
#include "session/questions/QuestionMedia.h"
#include "ui/builder/Builder.h"

#include "core/media/DownloadCDNProtectedFile.h"
#include "core/media/StreamVideo.h"

#include "engine/core/EngineObject.h"

#include <QPainter>

namespace {
// Adds nothing to Behaviour; it exists to run the video tasks that PlayMedia starts.
class CardTasks final : public Behaviour {};
}

const QString EADQuestionSelectBig::NoneTitle = QStringLiteral("None");
const QString EADQuestionSelectBig::NoneDescription = QStringLiteral("There will be no dual tasks.");

EADQuestionSelectBigOption::EADQuestionSelectBigOption(QWidget* parent) : Button({}, parent)
{
    using namespace Builder;
    SetKeyboardFocusable(false);
    // The title label lets mouse events through, so a press on it reaches the card underneath.
    Column{Builder::Text({}, TextStyles::SectionTitle().WithWrap())
               .TextAlign(Qt::AlignCenter)
               .With([](Label* l) { l->setAttribute(Qt::WA_TransparentForMouseEvents); })
               .Name(QStringLiteral("CardTitle"))
               .Bind(_title),
           Spacer(),
           PushButton(QStringLiteral("\u25B6  Video"), ButtonStyles::Secondary())
               .Align(Qt::AlignHCenter)
               .Name(QStringLiteral("MediaButton"))
               .Bind(_mediaBtn)}
        .Margins(Insets::Tile)
        .Spacing(Space::S)
        .Fill(this);
    _mediaBtn->SetKeyboardFocusable(false);
    setMinimumHeight(Sizes::TileMinimum);
    // The title's styled colour has to be taken before the first ApplyLook, which writes
    // unselectedTextColor back to the title.
    unselectedTextColor = _title->Color();
    ApplyLook();
}

void EADQuestionSelectBigOption::SetOn(bool on)
{
    _isOn = on;
    ApplyLook();
}

// The keyboard mark is separate from the chosen state: it needs only a repaint, since paintEvent
// draws it and the style does not change.
void EADQuestionSelectBigOption::SetKeyboardCurrent(bool on)
{
    _keyboardCurrent = on;
    update();
}

void EADQuestionSelectBigOption::ApplyLook()
{
    ButtonStyle style = ButtonStyles::Secondary();
    style.radius = Radius::L;
    style.bg = _isOn ? selectedFrameColor : unselectedFrameColor;
    // A chosen card keeps its background under the pointer; only an unchosen one changes on hover.
    style.bgOver = _isOn ? style.bg : Palette::AccentSoft();
    style.bgPressed = Palette::AccentSoftPressed();
    style.border = _isOn ? Palette::OptionBorderChosen() : Palette::OptionBorder();
    SetStyle(style);
    _title->SetColor(_isOn ? selectedTextColor : unselectedTextColor);
}

void EADQuestionSelectBigOption::paintEvent(QPaintEvent* event)
{
    Button::paintEvent(event);
    if (!_keyboardCurrent) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Palette::Accent(), 2));
    // The pen is 2 wide and centred on the path, so insetting by 1 keeps the whole ring inside the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), Radius::L, Radius::L);
}

EADQuestionSelectBig::EADQuestionSelectBig(QWidget* parent) : EADQuestionWidget(parent)
{
    using namespace Builder;
    // The list is filled straight into the strip, while its rows stay in _rows for Init to
    // populate.
    BuildFrame(Column{Custom<OptionStrip>([this](QWidget* p) {
                          auto* strip = new OptionStrip(p);
                          List<CardRow>(_rows,
                                        [](CardRow& row) {
                                            return Custom<EADQuestionSelectBigOption>([](QWidget* parent) {
                                                       return new EADQuestionSelectBigOption(parent);
                                                   })
                                                .Policy(QSizePolicy::Expanding, QSizePolicy::Preferred)
                                                .Bind(row.card);
                                        })
                              .Across()
                              .Spacing(Space::M)
                              .Fill(strip);
                          return strip;
                      })
                          .Name(QStringLiteral("Cards"))
                          .Bind(_strip),
                      Text({}, TextStyles::BodyMuted().WithWrap()).Name(QStringLiteral("CardDescription")).Bind(_description)}
                   .Spacing(Space::M));
    _tasks = Engine::AddComponent<CardTasks>(this);
}

void EADQuestionSelectBig::Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle)
{
    Init(question, {}, isSectionMandatory, isSingle, false);
}

void EADQuestionSelectBig::Init(const EADQuestion& question, Callback callback, bool isSectionMandatory,
                                bool isSingle, bool hasNoneOption)
{
    EADQuestionWidget::Init(question, isSectionMandatory, isSingle);
    _callback = std::move(callback);
    HasNoneOption = hasNoneOption;
    struct Card {
        QString title, description, media;
    };
    std::vector<Card> cards;
    // The "None" card goes first and shifts every template item by one, so item 0 sits at position
    // 1. Its empty media address hides its video button.
    if (hasNoneOption) cards.push_back({NoneTitle, NoneDescription, {}});
    for (const AnswerItem& item : _answerTemplate.Items)
        cards.push_back({CurrentText(item.Text), CurrentText(item.Desc), CurrentText(item.MediaURL)});
    // Must be emptied before the fill, which appends one entry per card; otherwise positions would
    // no longer match the cards.
    _options.clear();
    _rows.Fill(cards, [this](CardRow& row, const Card& card, int i) {
        EADQuestionSelectBigOption* option = row.card;
        option->Title = card.title;
        option->Description = card.description;
        option->MediaAddress = card.media;
        option->Position = i;
        option->_title->SetText(card.title);
        option->_mediaBtn->setVisible(!card.media.trimmed().isEmpty());
        // Old listeners go first, so a card that is filled again does not run two handlers for one
        // click.
        option->onClick.RemoveAllListeners();
        option->onClick.AddListener(this, [this, i] { ClickCard(i); });
        option->_mediaBtn->onClick.RemoveAllListeners();
        option->_mediaBtn->onClick.AddListener(this, [this, i] { PlayMedia(i); });
        _options.emplace_back(option);
    });
    _strip->options.clear();
    for (const auto& option : _options) _strip->options.emplace_back(option.data());
    // An index past the end or a card already destroyed is ignored.
    _strip->markCurrent = [this](int i, bool on) {
        if (i < int(_options.size()) && _options[std::size_t(i)]) _options[std::size_t(i)]->SetKeyboardCurrent(on);
    };
}

void EADQuestionSelectBig::ClickCard(int position)
{
    // A position out of range keeps the present choice and does not reach the callback.
    // AutocompleteAnswer relies on this, as it passes on stored numbers unchecked.
    if (position < 0 || position >= int(_options.size())) return;
    // Switching every card off first is what keeps the choice single.
    for (const auto& option : _options) option->SetOn(false);
    EADQuestionSelectBigOption* card = _options[std::size_t(position)];
    _description->SetText(card->Description);
    card->SetOn(true);
    if (!_restoring) {
        _strip->Select();
        _strip->SetCurrent(position);
    }
    // Runs for a restored answer too, and receives the card's position, with "None" counted as 0,
    // not the number GetAnswer returns.
    if (_callback) _callback(position);
}

bool EADQuestionSelectBig::IsInputValid()
{
    for (const auto& option : _options)
        if (option->IsOn()) return true;
    return false;
}

QString EADQuestionSelectBig::GetAnswer()
{
    // With no card chosen the result equals that of the first card, so only IsInputValid can tell
    // the two apart.
    int chosen = 0;
    for (std::size_t i = 0; i < _options.size(); ++i)
        if (_options[i]->IsOn()) {
            chosen = int(i);
            break;
        }
    // After a "None" card, the card at position 2 answers "1".
    return QString::number(chosen - (HasNoneOption ? 1 : 0));
}

void EADQuestionSelectBig::AutocompleteAnswer(const QuestionAnswers& answers)
{
    // A restored page keeps the keyboard where it was.
    _restoring = true;
    const auto stored = GetValueFromDictionary(answers);
    // Reverses the shift in GetAnswer: a stored "1" selects position 2 when there is a "None"
    // card. No stored answer selects the first card, whereas an unreadable one counts as 0 and
    // selects the first template item.
    ClickCard(stored ? StoredInt(stored).value_or(0) + (HasNoneOption ? 1 : 0) : 0);
    _restoring = false;
}

void EADQuestionSelectBig::PlayMedia(int position)
{
    if (position < 0 || position >= int(_options.size())) return;
    const QString address = _options[std::size_t(position)]->MediaAddress.trimmed();
    if (address.isEmpty()) return;
    _tasks->StartTask(PlayCardVideo(address));
}

// The address is taken by value so that the coroutine holds its own copy across the wait, after
// PlayMedia's local string is gone.
Task EADQuestionSelectBig::PlayCardVideo(QString address)
{
    // Only the protected-content cache: a same-named file elsewhere in the data folder may
    // belong to another address, and it would never expire.
    QPointer<DownloadCDNProtectedFile> cache = QuestionMediaPort::Get().Cache();
    // Stays empty both without a cache and after a failed fetch, so both cases end in the same
    // warning.
    std::optional<QString> path;
    if (cache) path = co_await cache->Fetch(address);
    if (!path) {
        qWarning().noquote() << "Error downloading '" + address + "' from CDN";
        co_return;
    }
    // Looked up after the download, because a player found earlier could be gone by the time the
    // file arrives.
    QPointer<StreamVideo> player = QuestionMediaPort::Get().Player();
    if (!player) {
        qWarning().noquote() << "No video player for '" + address + "'";
        co_return;
    }
    if (auto* host = qobject_cast<QWidget*>(player->Host())) Engine::SetActive(host, true);
    // Playback runs as the player's own task, so this coroutine finishes without waiting for the
    // video to end.
    player->StartTask(player->PlayVideo(VideoSourceKind::Url, *path, true, false, true, true, true, 0, 0));
}
