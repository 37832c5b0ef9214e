/*
 * Converts between JSON and C++ values by walking their FieldType descriptions, with no code per
 * class. Reading goes from text through ParseJson to ReadJson, which hands records and containers
 * to helpers that call it again for each member. WriteJson recurses the same way and builds a Json
 * tree for PrintJson. Scalars pass through their text form in both directions, so `parse` and
 * `print` alone decide how a value looks. AppendJson and AppendJsonString serve callers that build
 * up a longer text in one string.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/utf8.h"

namespace {

using Kind = FieldType::Kind;

// Copying and printing recurse, so hostile nesting would overflow the stack.
constexpr int kMaxDepth = 200;

void Expect(bool fits, const Json& json, std::string_view wanted) {
    if (!fits) throw Error("expected {}, found {}", wanted, json.type_name());
}

void ReadMember(std::string_view name, const Json& json, void* value, const FieldType& type) {
    try {
        ReadJson(json, value, type);
    } catch (const Error& error) {
        // Each level puts its name in front as the error rises, which spells out the path: a bad
        // `count` in the second of `rewards` reads `rewards: 1: count: expected a number, found
        // string`.
        throw Error("{}: {}", name, error.what());
    }
}

// Members are read in the order of the field list, not of the JSON. Fields the JSON lacks keep
// their present values, and members that match no field are ignored. Values are written in place,
// so an error partway leaves the earlier fields already changed.
void ReadRecord(const Json& json, void* value, const FieldType& type) {
    Expect(json.is_object(), json, "an object");
    for (const Field& field : FieldsOf(value, type)) {
        const auto member = json.find(std::string(field.name));
        if (member != json.end()) ReadMember(field.name, *member, field.value, *field.type);
    }
}

void ReadContainer(const Json& json, void* value, const FieldType& type) {
    // The old contents go first, so a list or map is replaced and not merged. Null stops here and
    // leaves the container cleared.
    type.clear(value);
    if (json.is_null()) return;
    // An optional has no wrapper in JSON: its value stands directly where the optional does.
    if (type.kind == Kind::Optional) return ReadJson(json, type.add(value, 0, ""), type.element());

    type.kind == Kind::List ? Expect(json.is_array(), json, "an array") : Expect(json.is_object(), json, "an object");
    size_t index = 0;
    for (const auto& entry : json.items()) {
        // For an array `items` gives the position as the key, `0` for the first, which is what
        // error messages show. The new element is filled before the next one is added, as a
        // growing list may move its elements.
        ReadMember(entry.key(), entry.value(), type.add(value, index++, entry.key()), type.element());
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // This Error is not a `Json::exception`, so it passes the handler below unchanged.
        // Answering true keeps the parsed value in the tree.
        if (depth > kMaxDepth) throw Error("JSON nested too deep");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw Error("{}", error.what());
    }
}

// An indent of -1 prints everything on one line. Invalid UTF-8 becomes the replacement character,
// where the library's default would throw.
std::string PrintJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Prints straight onto the end of `out`, without a string in between. The serializer belongs to
// the library's internal namespace, so an update of the library may change it.
void AppendJson(std::string& out, const Json& json) {
    nlohmann::detail::serializer<Json> printer(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
                                               Json::error_handler_t::replace);
    printer.dump(json, false, false, 0);
}

void AppendJsonString(std::string& out, std::string_view text) {
    // Most texts (names, countries) need no escape at all, which one pass over them tells.
    static constexpr std::array<bool, 256> kIsPlain = [] {
        std::array<bool, 256> plain{};
        // Control characters, the quote, the backslash and all bytes from 0x80 up stay false;
        // those texts take the slower path below.
        for (int letter = 0x20; letter < 0x80; ++letter) plain[letter] = letter != '"' && letter != '\\';
        return plain;
    }();
    if (std::all_of(text.begin(), text.end(),
                    [](char letter) { return kIsPlain[static_cast<unsigned char>(letter)]; })) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    // Rare, and replaced as the general writer does, so that an entry reads the same whichever way it went out. Most
    // texts are plain ASCII, whose letters need no check one by one.
    const bool isAscii =
        std::all_of(text.begin(), text.end(), [](char letter) { return static_cast<unsigned char>(letter) < 0x80; });
    // Past this point the text is valid UTF-8, so the loop may copy bytes from 0x80 up as they
    // are.
    if (!isAscii && !IsValidUtf8(text)) {
        out += PrintJson(Json(std::string(text)));
        return;
    }
    constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // What needs no escape goes out in runs, as most of a text does.
    size_t unwritten = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (static_cast<unsigned char>(letter) >= 0x20 && letter != '"' && letter != '\\') continue;
        // Writes the run before the escaped letter and moves the start past it. For `a"b` the
        // quote is at 1: `a` goes out, `unwritten` becomes 2, the escape follows, and `b` goes out
        // after the loop.
        out.append(text.substr(unwritten, at - unwritten));
        unwritten = at + 1;
        switch (letter) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Only control characters below 0x20 get here, so the first two digits are zeros
                // and the shift cannot meet a negative letter: 0x1f gives `1` and `f`.
                out += "\\u00";
                out += kHex[letter >> 4];
                out += kHex[letter & 0xf];
        }
    }
    out.append(text.substr(unwritten));
    out += '"';
}

Json WriteJson(const void* constValue, const FieldType& type) {
    // Field lists hand out mutable members; nothing is written through them here.
    void* value = const_cast<void*>(constValue);
    Json json;
    switch (type.kind) {
        // Parsing the printed text back makes this a JSON boolean and not a string; numbers below
        // do the same.
        case Kind::Flag: return Parse<bool>(type.print(value));
        case Kind::Integer:
        case Kind::Enum: return Parse<int64_t>(type.print(value));
        // Through its shortest text, so that the float 0.1 is not written as 0.10000000149.
        case Kind::Real: return Parse<double>(type.print(value));
        case Kind::Text:
        case Kind::Value:
            // A type that cannot print falls through to the same error as a reference.
            if (type.print) return type.print(value);
            [[fallthrough]];
        case Kind::Reference: throw Error("this field has no JSON form");
        case Kind::Record:
            json = Json::object();
            for (const Field& field : FieldsOf(value, type)) {
                json[std::string(field.name)] = WriteJson(field.value, *field.type);
            }
            break;
        case Kind::Optional:
            // The action does not run for an empty optional, so `json` stays null, which
            // ReadContainer reads back as empty.
            type.forEach(value, [&](std::string_view, void* element) { json = WriteJson(element, type.element()); });
            break;
        case Kind::List:
            json = Json::array();
            type.forEach(value,
                         [&](std::string_view, void* element) { json.push_back(WriteJson(element, type.element())); });
            break;
        case Kind::Map:
            json = Json::object();
            type.forEach(value, [&](std::string_view key, void* element) {
                json[std::string(key)] = WriteJson(element, type.element());
            });
            break;
    }
    return json;
}

// `value` must point to an object of the type described. The JSON's own type is checked before the
// text reaches `parse`, so the string `"5"` is refused for an Integer.
void ReadJson(const Json& json, void* value, const FieldType& type) {
    switch (type.kind) {
        case Kind::Flag: Expect(json.is_boolean(), json, "true or false"); return type.parse(value, json.dump());
        case Kind::Enum:
            // An enumeration is accepted as text or as a number, though WriteJson writes only the
            // number.
            if (json.is_string()) return type.parse(value, json.get<std::string>());
            [[fallthrough]];
        case Kind::Integer:
        case Kind::Real: Expect(json.is_number(), json, "a number"); return type.parse(value, json.dump());
        case Kind::Text:
        case Kind::Value:
            Expect(json.is_string() || json.is_null(), json, "a text");
            // Null reads as an empty text, which `parse` then accepts or refuses by the rules of
            // the type.
            return type.parse(value, json.is_null() ? "" : json.get<std::string>());
        case Kind::Reference: throw Error("this field has no JSON form");
        case Kind::Record: return ReadRecord(json, value, type);
        case Kind::Optional:
        case Kind::List:
        case Kind::Map: return ReadContainer(json, value, type);
    }
}

std::string WriteJsonText(const void* value, const FieldType& type) { return PrintJson(WriteJson(value, type)); }

void ReadJsonText(std::string_view text, void* value, const FieldType& type) { ReadJson(ParseJson(text), value, type); }
