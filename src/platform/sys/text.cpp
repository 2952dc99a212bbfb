#include "platform/sys/text.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

#include "platform/sys/font_freetype.h"
#include "texts/sys.h"

namespace sys {
namespace detail {
namespace {

constexpr const char* kIpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr const char* kIpaPGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
constexpr const char* kIpaMincho = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
constexpr const char* kLiberationSerif =
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf";
constexpr const char* kLiberationSans =
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

struct FaceMapping {
  const char* faceSjis;
  FontFile file;
};

constexpr FaceMapping kFaces[] = {
    {texts::sys::FACE_GOTHIC, {kIpaGothic, FontPitch::kCellPerByte}},
    {texts::sys::FACE_MINCHO, {kIpaMincho, FontPitch::kCellPerByte, FontRendering::kSmoothed}},
    {texts::sys::FACE_PGOTHIC, {kIpaPGothic, FontPitch::kProportionalHalfWidth}},
    {"Times New Roman", {kLiberationSerif, FontPitch::kProportionalAverage}},
    {"Arial", {kLiberationSans, FontPitch::kProportionalAverage}},
};

// Face names compare as GDI's do: ASCII letters without regard to case.
bool SameFaceName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

FontFile FontFileForFace(std::string_view faceNameSjis) {
  // A face name read from a fixed-size record ends at its first zero byte.
  faceNameSjis = faceNameSjis.substr(0, faceNameSjis.find('\0'));
  for (const FaceMapping& m : kFaces) {
    if (SameFaceName(faceNameSjis, m.faceSjis)) return m.file;
  }
  return {kIpaGothic, FontPitch::kCellPerByte};
}

}  // namespace detail

std::unique_ptr<Font> Font::Create(std::string_view faceNameSjis, int32_t width, int32_t height) {
  return detail::OpenFontFile(detail::FontFileForFace(faceNameSjis), width, height);
}

namespace {

// Bytes to skip past one character the conversion refused, so it becomes a single '?'.
using SkipFn = size_t (*)(std::string_view rest);

size_t SkipSjisChar(std::string_view rest) {
  auto b = static_cast<uint8_t>(rest[0]);
  bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
  if (lead && rest.size() >= 2) {
    auto t = static_cast<uint8_t>(rest[1]);
    if (t >= 0x40 && t <= 0xFC && t != 0x7F) return 2;
  }
  return 1;
}

size_t SkipUtf8Char(std::string_view rest) {
  // Only C2-F4 start a sequence; any other byte on its own is one bad character.
  auto b = static_cast<uint8_t>(rest[0]);
  size_t n = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 1;
  // The lead byte and the continuation bytes that follow it, even when cut short.
  size_t k = 1;
  while (k < n && k < rest.size() && (static_cast<uint8_t>(rest[k]) & 0xC0) == 0x80) ++k;
  return k;
}

// A conversion opened once and kept: iconv_open reads the converter's files, which it may not
// be able to open when the message that needs it comes (no descriptor left), so the program
// prepares them as it starts (PrepareTextConversion). One user at a time.
class KeptConversion {
 public:
  KeptConversion(const char* to, const char* from) : to_(to), from_(from) {}
  template <typename Use>
  bool With(Use use) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (cd_ == kNone) cd_ = iconv_open(to_, from_);
    if (cd_ == kNone) return false;
    use(cd_);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // the next use starts afresh
    return true;
  }

 private:
  static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
  const char *to_, *from_;
  std::mutex mutex_;
  iconv_t cd_ = kNone;  // never closed: a message may still come at exit
};

KeptConversion& FromSjis() {
  static auto* kept = new KeptConversion("UTF-8", "CP932");
  return *kept;
}

KeptConversion& FromUtf8() {
  static auto* kept = new KeptConversion("UTF-8", "UTF-8");
  return *kept;
}

std::string Convert(std::string_view in, KeptConversion& conversion, SkipFn skip) {
  std::string out;
  const bool converted = conversion.With([&](iconv_t cd) {
    out.reserve(in.size() * 3 / 2 + 4);
    char buf[256];
    size_t pos = 0;
    while (pos < in.size()) {
      char* ip = const_cast<char*>(in.data() + pos);
      size_t il = in.size() - pos;
      char* op = buf;
      size_t ol = sizeof buf;
      size_t r = iconv(cd, &ip, &il, &op, &ol);
      int err = errno;
      out.append(buf, op - buf);
      pos = in.size() - il;
      if (r != static_cast<size_t>(-1) || err == E2BIG) continue;
      // EILSEQ (an invalid or unmappable character) or EINVAL (cut short at the end).
      out += '?';
      pos += skip(in.substr(pos));
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* op = buf;
    size_t ol = sizeof buf;
    iconv(cd, nullptr, nullptr, &op, &ol);
    out.append(buf, op - buf);
  });
  if (!converted) {
    // Without iconv only ASCII survives (the system's causes in a message are ASCII).
    for (char c : in) out += static_cast<uint8_t>(c) < 0x80 ? c : '?';
  }
  return out;
}

}  // namespace

void PrepareTextConversion() {
  FromSjis().With([](iconv_t) {});
  FromUtf8().With([](iconv_t) {});
}

std::string SjisToUtf8(std::string_view sjis) { return Convert(sjis, FromSjis(), SkipSjisChar); }

std::string ValidUtf8(std::string_view text) { return Convert(text, FromUtf8(), SkipUtf8Char); }

std::string MessageBoxText(std::string_view textSjis, std::string_view detailUtf8) {
  std::string text = SjisToUtf8(textSjis);
  if (!detailUtf8.empty()) text += "\n" + ValidUtf8(detailUtf8);
  return text;
}

}  // namespace sys
