#include "records/JsonRead.h"

#include "records/JsonDocumentText.h"
#include "records/JsonTextCursor.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#if defined(__x86_64__)
#include <cpuid.h>
#endif
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace od = simdjson::ondemand;

namespace json_read {
// The value being read: one at the quick pass's cursor (`cursor`, see JsonTextCursor.h), a
// simdjson value of the text, with whether the text has shown itself malformed (which the
// parse then reports instead of a wrong type), or a node of a document tree (`tree`), which
// is never malformed.
class Value {
public:
    Value(od::value v, bool& malformed) : value(v), _malformed(&malformed) {}
    explicit Value(const JsonIn& node) : tree(&node), _malformed(&_treeMalformed) {}
    explicit Value(text::Cursor& at) : cursor(&at), _malformed(&_treeMalformed) {}
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;

    od::value value;
    const JsonIn* tree = nullptr;
    text::Cursor* cursor = nullptr;
    // False for an error; a type mismatch is a wrong type, anything else malformed text.
    bool Check(simdjson::error_code error)
    {
        if (error == simdjson::SUCCESS) return true;
        if (error != simdjson::INCORRECT_TYPE && error != simdjson::NUMBER_OUT_OF_RANGE) *_malformed = true;
        return false;
    }
    bool& Malformed() { return *_malformed; }

private:
    bool _treeMalformed = false;
    bool* _malformed;
};

namespace {
bool TypeOf(Value& v, od::json_type& type) { return v.Check(v.value.type().get(type)); }

bool OfType(Value& v, od::json_type wanted)
{
    od::json_type type;
    return TypeOf(v, type) && type == wanted;
}

// The thread's parser keeps its buffers from one reply to the next.
od::parser& ThreadParser()
{
    thread_local od::parser parser;
    return parser;
}

// The text copied with the padding the reader needs, into a buffer the thread keeps (one
// allocation per larger reply instead of one per reply).
simdjson::padded_string_view PaddedCopy(std::string_view text)
{
    thread_local std::unique_ptr<char[]> buffer;
    thread_local std::size_t capacity = 0;
    const std::size_t needed = text.size() + simdjson::SIMDJSON_PADDING;
    if (needed > capacity) {
        buffer = std::make_unique_for_overwrite<char[]>(needed);
        capacity = needed;
    }
    if (!text.empty()) std::memcpy(buffer.get(), text.data(), text.size());
    std::memset(buffer.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);
    return simdjson::padded_string_view(buffer.get(), text.size(), capacity);
}

// A string value without escapes, as written in the text (between its quotes); false for any
// other value, which the caller then reads the long way. Such a string needs no unescaping, so
// it is converted straight from the text. The token runs to the next structural character, so
// blanks after the closing quote are trimmed.
bool PlainString(od::value& value, std::string_view& out)
{
    std::string_view token = value.raw_json_token();
    while (!token.empty() && (token.back() == ' ' || token.back() == '\n' || token.back() == '\r' ||
                              token.back() == '\t'))
        token.remove_suffix(1);
    if (token.size() < 2 || token.front() != '"' || token.back() != '"') return false;
    const std::string_view inner = token.substr(1, token.size() - 2);
    if (std::memchr(inner.data(), '\\', inner.size())) return false;
    out = inner;
    return true;
}

QString TextOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

void LayoutBuilder::Add(FieldEntry entry)
{
    _layout.fields.push_back(std::move(entry));
}

void RecordLayout::Finish()
{
    quoted.clear();
    for (const FieldEntry& field : fields) {
        // Zeros fill a whole word past its end, so that a short name is compared as one word
        // (text::KeyIs). The buffer is allocated (above the short-string size), so a move keeps it.
        std::string name = std::string(field.name) + '"';
        const std::size_t size = name.size();
        name.reserve(std::max<std::size_t>(size + 8, 32));
        name.append(8, '\0');
        name.resize(size);
        quoted.push_back(std::move(name));
    }
    byName.resize(fields.size());
    for (std::uint32_t i = 0; i < byName.size(); ++i) byName[i] = i;
    std::sort(byName.begin(), byName.end(),
              [this](std::uint32_t a, std::uint32_t b) { return fields[a].name < fields[b].name; });
}

bool IsNull(Value& v)
{
    if (v.cursor) return text::TakeNull(*v.cursor);
    if (v.tree) return v.tree->is_null();
    od::json_type type;
    if (!TypeOf(v, type) || type != od::json_type::null) return false;
    bool null = false;
    if (!v.Check(v.value.is_null().get(null))) return false;
    if (!null) v.Malformed() = true;  // starts like null, is not
    return null;
}

namespace {
// The text of a string value, from the text being read or from a tree node.
bool StringOf(Value& v, std::string_view& out)
{
    if (v.tree) {
        if (!v.tree->is_string()) return false;
        out = v.tree->get_ref<const std::string&>();
        return true;
    }
    return OfType(v, od::json_type::string) && v.Check(v.value.get_string().get(out));
}
}  // namespace

bool ReadString(Value& v, QString& out)
{
    if (v.cursor) return text::TakeString(*v.cursor, out);
    std::string_view text;
    if (!v.tree && PlainString(v.value, text)) {
        out = TextOf(text);
        return true;
    }
    if (!StringOf(v, text)) return false;
    out = TextOf(text);
    return true;
}

bool ReadString(Value& v, std::string& out)
{
    if (v.cursor) return text::TakeString(*v.cursor, out);
    std::string_view text;
    if (!StringOf(v, text)) return false;
    out.assign(text);
    return true;
}

bool ReadBool(Value& v, bool& out)
{
    if (v.cursor) return text::TakeBool(*v.cursor, out);
    if (v.tree) {
        if (!v.tree->is_boolean()) return false;
        out = v.tree->get<bool>();
        return true;
    }
    if (!OfType(v, od::json_type::boolean)) return false;
    return v.Check(v.value.get_bool().get(out));
}

bool ReadDouble(Value& v, double& out)
{
    if (v.cursor) return text::TakeDouble(*v.cursor, out);
    if (v.tree) {
        if (!v.tree->is_number()) return false;
        out = v.tree->get<double>();
        return true;
    }
    if (!OfType(v, od::json_type::number)) return false;
    return v.Check(v.value.get_double().get(out));
}


bool ReadWhole(Value& v, long double lowest, long double highest, long double& out)
{
    if (v.cursor) return text::TakeWhole(*v.cursor, lowest, highest, out);
    if (v.tree) {
        const JsonIn& j = *v.tree;
        if (j.is_number_integer()) out = static_cast<long double>(j.get<long long>());
        else if (j.is_number_unsigned()) out = static_cast<long double>(j.get<unsigned long long>());
        else if (j.is_number_float()) return text::WholeWithin(j.get<double>(), lowest, highest, out);
        else return false;
        return out >= lowest && out <= highest;
    }
    if (!OfType(v, od::json_type::number)) return false;
    // The common case first: a plain integer. Anything else is looked at more closely.
    std::int64_t quick = 0;
    if (v.value.get_int64().get(quick) == simdjson::SUCCESS) {
        out = static_cast<long double>(quick);
        return out >= lowest && out <= highest;
    }
    od::number_type kind;
    if (!v.Check(v.value.get_number_type().get(kind))) return false;
    switch (kind) {
    case od::number_type::signed_integer: {
        std::int64_t i = 0;
        if (!v.Check(v.value.get_int64().get(i))) return false;
        out = static_cast<long double>(i);
        break;
    }
    case od::number_type::unsigned_integer: {
        std::uint64_t u = 0;
        if (!v.Check(v.value.get_uint64().get(u))) return false;
        out = static_cast<long double>(u);
        break;
    }
    case od::number_type::floating_point_number: {
        double d = 0;
        if (!v.Check(v.value.get_double().get(d))) return false;
        return text::WholeWithin(d, lowest, highest, out);
    }
    default: return false;  // beyond 64 bits
    }
    return out >= lowest && out <= highest;
}

namespace {
bool ReadRawJson(Value& v, std::string_view& out)
{
    od::json_type type;
    if (!TypeOf(v, type)) return false;
    if (type == od::json_type::object) {
        od::object object;
        return v.Check(v.value.get_object().get(object)) && v.Check(object.raw_json().get(out));
    }
    if (type == od::json_type::array) {
        od::array array;
        return v.Check(v.value.get_array().get(array)) && v.Check(array.raw_json().get(out));
    }
    out = v.value.raw_json_token();
    return true;
}

template <class J>
bool ReadDocumentValue(Value& v, J& out)
{
    if (v.tree) {
        out = J(*v.tree);
        return true;
    }
    std::string_view raw;
    if (v.cursor ? !text::TakeRaw(*v.cursor, raw) : !ReadRawJson(v, raw)) return false;
    return ParseDocument(raw, out);
}
}  // namespace

bool ReadJsonValue(Value& v, Json& out) { return ReadDocumentValue(v, out); }
bool ReadJsonValue(Value& v, JsonIn& out) { return ReadDocumentValue(v, out); }

bool ReadArray(Value& v, void* context, bool (*item)(Value& v, void* context),
               void (*reserve)(void* context, std::size_t count))
{
    if (v.cursor) {
        struct Items {
            void* context;
            bool (*item)(Value& v, void* context);
        } items{context, item};
        return text::TakeArray(*v.cursor, &items, [](text::Cursor& at, void* c) {
            Value inner(at);
            return static_cast<Items*>(c)->item(inner, static_cast<Items*>(c)->context);
        });
    }
    if (v.tree) {
        if (!v.tree->is_array()) return false;
        if (reserve) reserve(context, v.tree->size());
        for (const JsonIn& element : *v.tree) {
            Value inner(element);
            if (!item(inner, context)) return false;
        }
        return true;
    }
    if (!OfType(v, od::json_type::array)) return false;
    od::array array;
    if (!v.Check(v.value.get_array().get(array))) return false;
    // Counting the items of the text would walk them twice; the list grows as they come.
    for (auto element : array) {
        od::value value;
        if (!v.Check(element.get(value))) return false;
        Value inner(value, v.Malformed());
        if (!item(inner, context)) return false;
    }
    return !v.Malformed();
}

bool ReadObject(Value& v, void* context, bool (*entry)(std::string_view key, Value& v, void* context))
{
    if (v.cursor) {
        struct Entries {
            void* context;
            bool (*entry)(std::string_view key, Value& v, void* context);
        } entries{context, entry};
        return text::TakeObject(*v.cursor, &entries, [](text::Cursor& at, std::string_view key, void* c) {
            Value inner(at);
            return static_cast<Entries*>(c)->entry(key, inner, static_cast<Entries*>(c)->context);
        });
    }
    if (v.tree) {
        if (!v.tree->is_object()) return false;
        for (auto it = v.tree->begin(); it != v.tree->end(); ++it) {
            Value inner(it.value());
            if (!entry(it.key(), inner, context)) return false;
        }
        return true;
    }
    if (!OfType(v, od::json_type::object)) return false;
    od::object object;
    if (!v.Check(v.value.get_object().get(object))) return false;
    for (auto member : object) {
        std::string_view key;
        od::value value;
        if (!v.Check(member.unescaped_key().get(key)) || !v.Check(member.value().get(value))) return false;
        Value inner(value, v.Malformed());
        if (!entry(key, inner, context)) return false;
    }
    return !v.Malformed();
}

namespace {
// A tree's members are looked up by name, in the record's order.
bool ReadRecordFromTree(const JsonIn& node, const RecordLayout& layout, char* base, std::string* failedKey)
{
    if (!node.is_object()) return false;
    for (const FieldEntry& field : layout.fields) {
        const auto it = node.find(std::string(field.name));
        if (it == node.end()) continue;
        Value inner(*it);
        if (!field.read(inner, base + field.offset)) {
            if (failedKey) failedKey->assign(field.name);
            return false;
        }
    }
    return true;
}
}  // namespace

namespace {
// A plain field read in place; false leaves the value unread for the field's reader.
bool ReadPlain(od::value& value, const FieldEntry& field, char* place)
{
    const FieldKind kind = field.kind;
    switch (kind) {
    case FieldKind::Text: {
        std::string_view text;
        if (!PlainString(value, text)) return false;
        *reinterpret_cast<QString*>(place) = text::FieldText(field, text, false);
        return true;
    }
    case FieldKind::Int: {
        std::int64_t i = 0;
        if (value.get_int64().get(i) != simdjson::SUCCESS || i < std::numeric_limits<int>::min() ||
            i > std::numeric_limits<int>::max())
            return false;
        *reinterpret_cast<int*>(place) = static_cast<int>(i);
        return true;
    }
    case FieldKind::Float:
    case FieldKind::Double: {
        double d = 0;
        if (value.get_double().get(d) != simdjson::SUCCESS) return false;
        if (kind == FieldKind::Float) *reinterpret_cast<float*>(place) = static_cast<float>(d);
        else *reinterpret_cast<double*>(place) = d;
        return true;
    }
    case FieldKind::Bool: return value.get_bool().get(*reinterpret_cast<bool*>(place)) == simdjson::SUCCESS;
    case FieldKind::Other: break;
    }
    return false;
}
}  // namespace

bool ReadRecord(Value& v, const RecordLayout& layout, void* record, std::string* failedKey)
{
    char* const base = static_cast<char*>(record);
    if (v.cursor) {
        return text::TakeRecord(*v.cursor, layout, base, [](text::Cursor& at, const FieldEntry& field, char* place) {
            Value inner(at);
            return field.read(inner, place);
        });
    }
    if (v.tree) return ReadRecordFromTree(*v.tree, layout, base, failedKey);
    if (!OfType(v, od::json_type::object)) return false;
    od::object object;
    if (!v.Check(v.value.get_object().get(object))) return false;
    const std::size_t count = layout.fields.size();
    std::size_t next = 0;  // replies mostly list the members in the record's order
    for (auto member : object) {
        // The member is taken as it stands: its value is read where it lies, not copied out.
        od::field entry;
        if (!v.Check(std::move(member).get(entry))) return false;
        const FieldEntry* field = nullptr;
        std::string_view key;
        // Field names are plain identifiers, so the key as written can be compared directly;
        // any other key (an escaped one included) is unescaped and looked up by name.
        if (next < count && text::KeyIs(entry.key().raw(), simdjson::SIMDJSON_PADDING, layout.quoted[next])) {
            field = &layout.fields[next];
            key = field->name;
        } else {
            if (!v.Check(entry.unescaped_key().get(key))) return false;
            field = text::FieldNamed(layout, key);
        }
        if (!field) continue;  // unknown key: its value is skipped
        next = static_cast<std::size_t>(field - layout.fields.data()) + 1;
        od::value& value = entry.value();
        char* const place = base + field->offset;
        if (ReadPlain(value, *field, place)) continue;
        Value inner(value, v.Malformed());
        if (!field->read(inner, place)) {
            if (failedKey) failedKey->assign(key);
            return false;
        }
    }
    return !v.Malformed();
}

namespace {
// The quick pass (JsonTextCursor.h): true when it read the whole text into `out`.
bool QuickPass(std::string_view json, void* out, RootReader root)
{
    text::Cursor at{json.data(), json.data() + json.size()};
    Value top(at);
    return root(top, out, nullptr) && text::AtEnd(at);
}
}  // namespace

ParseOutcome Parse(std::string_view text, void* out, RootReader root, std::string* failedKey)
{
    if (QuickPass(text, out, root)) return ParseOutcome::Done;
#if defined(__x86_64__) && defined(__SSE4_2__)
    // Asked of CPUID itself: __builtin_cpu_supports links the compiler's detection, which runs
    // before main at every start and reads tables at the far end of the program's constants.
    static const bool supported = [] {
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        return __get_cpuid(1, &eax, &ebx, &ecx, &edx) && (ecx & bit_SSE4_2) && (ecx & bit_PCLMUL);
    }();
    if (!supported) return ParseOutcome::ScalarRoot;  // the document reader takes it
#endif
    od::document document;
    if (ThreadParser().iterate(PaddedCopy(text)).get(document) != simdjson::SUCCESS) return ParseOutcome::Malformed;
    bool malformed = false;
    od::value value;
    const simdjson::error_code error = document.get_value().get(value);
    if (error == simdjson::SCALAR_DOCUMENT_AS_VALUE) return ParseOutcome::ScalarRoot;  // rare: a lone scalar
    if (error != simdjson::SUCCESS) return ParseOutcome::Malformed;
    Value top(value, malformed);
    const bool read = root(top, out, failedKey);
    if (malformed) return ParseOutcome::Malformed;
    if (!read) {
        // A type mismatch near the end of a text that is broken further on: broken wins.
        return ParseOutcome::WrongType;
    }
    const char* rest = nullptr;
    if (document.current_location().get(rest) != simdjson::OUT_OF_BOUNDS)
        return ParseOutcome::Malformed;  // more after the value
    return ParseOutcome::Done;
}

namespace {
QString WrongType(const std::string& failedKey)
{
    if (failedKey.empty()) return QStringLiteral("unexpected JSON value");
    return QStringLiteral("field '%1' has the wrong type").arg(QString::fromStdString(failedKey));
}
}  // namespace

QString ReadDocument(const JsonIn& document, void* out, RootReader root)
{
    std::string failedKey;
    Value top(document);
    if (root(top, out, &failedKey)) return {};
    return WrongType(failedKey);
}

QString ParseText(std::string_view text, void* out, RootReader root)
{
    std::string failedKey;
    switch (Parse(text, out, root, &failedKey)) {
    case ParseOutcome::Done: return {};
    case ParseOutcome::Malformed: return QStringLiteral("malformed JSON");
    case ParseOutcome::WrongType:
        // A text that is also broken further on (or cut short) is reported as broken.
        if (!IsJsonText(text)) return QStringLiteral("malformed JSON");
        return WrongType(failedKey);
    case ParseOutcome::ScalarRoot: break;
    }
    JsonIn document;
    if (!ParseDocument(text, document)) return QStringLiteral("malformed JSON");
    return ReadDocument(document, out, root);
}
}  // namespace json_read
