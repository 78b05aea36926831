// Local month names and AM/PM markers from the C library's locale data.
#include "format/UDateLocaleTranslator.h"

#include <cstdlib>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

#include "platform/Charset.h"
#include "platform/Text.h"
#include "platform/UserLocale.h"

namespace {

// Locale data comes in the locale's own code set.
std::string ToUtf8(const char* text, const char* codeSet) {
  // A null pointer reads as empty text; pure ASCII text, or text whose code set is already UTF-8,
  // is returned without conversion because its bytes are the same in UTF-8.
  const std::string source = text != nullptr ? text : "";
  if (platform::IsAscii(source) || platform::SameText(codeSet, "UTF-8") ||
      platform::SameText(codeSet, "utf8"))
    return source;
  iconv_t converter = iconv_open("UTF-8", codeSet);
  if (converter != reinterpret_cast<iconv_t>(-1)) {
    // The output buffer gets four bytes per input byte. If a conversion needs more, iconv returns
    // -1 and the fallback at the end of the function handles the text.
    std::string result(source.size() * 4, '\0');
    char* in = const_cast<char*>(source.data());
    size_t inLeft = source.size();
    char* out = result.data();
    size_t outLeft = result.size();
    // iconv advances the pointers and lowers both counters, so outLeft ends as the unused tail
    // that the resize below cuts off.
    const size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (converted != static_cast<size_t>(-1)) {
      result.resize(result.size() - outLeft);
      return result;
    }
  }
  // This is reached when the code set cannot be opened or the conversion fails. Text that is
  // already valid UTF-8 is kept; otherwise it is read as Windows-1252.
  return platform::IsValidUtf8(source) ? source : platform::Windows1252ToUtf8(source);
}

void ReplaceFirst(std::string& text, const std::string& what, std::string_view by) {
  if (what.empty())
    return;
  // Only the first occurrence is replaced. An empty `what` is ignored so that an empty name never
  // matches at position 0.
  const size_t at = text.find(what);
  if (at != std::string::npos)
    text.replace(at, what.size(), by);
}

bool Contains(const std::string& text, const std::string& what) {
  // An empty pattern counts as absent, so an empty marker or month name never reports a match.
  return !what.empty() && text.find(what) != std::string::npos;
}

// Letters and dots only: what may follow an abbreviation in a longer name.
bool IsRestOfName(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0x80 and above pass so that UTF-8 letters of a local name are accepted. Upper-case
    // ASCII fails, so callers lower-case the text first.
    if (!((byte >= 'a' && byte <= 'z') || byte >= 0x80 || byte == '.'))
      return false;
  }
  return true;
}

} // namespace

TDateLocaleTranslator::TDateLocaleTranslator() {
  // LC_CTYPE is loaded along with LC_TIME because CODESET is reported from the character-type
  // category.
  locale_t locale = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, platform::UserLocaleName(LC_TIME).c_str(),
                              nullptr);
  // newlocale returns null for a locale that is not installed; the C locale is then used.
  if (locale == nullptr)
    locale = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "C", nullptr);
  const char* codeSet = nl_langinfo_l(CODESET, locale);
  FLocalAm = ToUtf8(nl_langinfo_l(AM_STR, locale), codeSet);
  FLocalPm = ToUtf8(nl_langinfo_l(PM_STR, locale), codeSet);
  // ABMON_1 … ABMON_12 are consecutive items, so ABMON_1 + month walks from January to December.
  for (int month = 0; month < 12; ++month)
    FLocalMonthNames[static_cast<size_t>(month)] =
        ToUtf8(nl_langinfo_l(static_cast<nl_item>(ABMON_1 + month), locale), codeSet);
  // The locale is freed only after every string has been copied, because the nl_langinfo_l
  // pointers belong to it.
  freelocale(locale);
}

TDateLocaleTranslator::TDateLocaleTranslator(std::string localAm, std::string localPm,
                                             TMonthNames localMonthNames)
    : FLocalAm(std::move(localAm)), FLocalPm(std::move(localPm)),
      FLocalMonthNames(std::move(localMonthNames)) {}

const TDateLocaleTranslator::TMonthNames& TDateLocaleTranslator::EnglishMonthNames() {
  static const TMonthNames names = {"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};
  return names;
}

bool TDateLocaleTranslator::HasLocalAmPm(const std::string& text) const {
  return Contains(text, FLocalAm) || Contains(text, FLocalPm);
}

std::string TDateLocaleTranslator::TranslateAmPm(const std::string& text) const {
  std::string result = text;
  ReplaceFirst(result, FLocalAm, "AM");
  ReplaceFirst(result, FLocalPm, "PM");
  return result;
}

bool TDateLocaleTranslator::HasLocalMonthName(const std::string& text) const {
  for (const std::string& name : FLocalMonthNames)
    if (Contains(text, name))
      return true;
  return false;
}

std::string TDateLocaleTranslator::TranslateMonthNames(const std::string& text) const {
  std::string result = text;
  for (size_t month = 0; month < 12; ++month)
    ReplaceFirst(result, FLocalMonthNames[month], EnglishMonthNames()[month]);
  return result;
}

std::string TDateLocaleTranslator::MonthNameToNumber(const std::string& text) const {
  // Example: "March" lower-cases to "march", which starts with "mar" followed by the letters "ch",
  // so the result is "3". "3 mar 2020" starts with no month name, so the second loop gives "3 3
  // 2020".
  std::string result = platform::LowerCase(TranslateMonthNames(text));
  const TMonthNames& english = EnglishMonthNames();
  // A full name would otherwise leave its tail behind the number ("3ch").
  for (size_t month = 0; month < 12; ++month)
    if (result.starts_with(english[month]) &&
        IsRestOfName(std::string_view(result).substr(english[month].size())))
      return std::to_string(month + 1);
  for (size_t month = 0; month < 12; ++month)
    ReplaceFirst(result, english[month], std::to_string(month + 1));
  return result;
}
