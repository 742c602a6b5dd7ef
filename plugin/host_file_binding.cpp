// The plug-in's side of the host's INI service in a build against the host's libraries:
// the image is the host's object, made in memory this object holds and called through the
// adapter (plugin/adapter/) in the host vendor's ABI. Names and values go to the host as
// zero-terminated texts; a text the host gives back is copied at once, as it lasts only
// until the next call on the same object.
#include <new>

#include "plugin/adapter/adapter.h"
#include "seam/host_file.h"

// The host's image, made as the host makes one and then bound to its path. A path holding a
// zero unit would name another file once cut in the host's text type, so such an image is
// bound to none: it reads and writes nothing.
struct CQIniFile::Image {
  explicit Image(const std::u16string& path) : storage(new unsigned char[tva_IniFile_Size()]) {
    tva_IniFile_Construct(Host());
    if (path.find(u'\0') == std::u16string::npos) tva_IniFile_SetPath(Host(), path.c_str());
  }
  ~Image() { tva_IniFile_Destruct(Host()); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  HostIniFile* Host() const { return reinterpret_cast<HostIniFile*>(storage.get()); }

  // Host objects are aligned as the vendor's allocator aligns them; new[] gives at least that.
  std::unique_ptr<unsigned char[]> storage;
};

namespace {
std::u16string Copied(const HostChar* text) { return text ? std::u16string(text) : std::u16string(); }

std::vector<std::u16string> Names(const HostChar* list) {
  std::vector<std::u16string> names;
  for (; list && *list; list += names.back().size() + 1) names.emplace_back(list);
  return names;
}

// A zero unit cannot cross in the host's text type: a name holding one names nothing, and a
// value holding one is refused rather than cut.
bool Crosses(std::u16string_view text) { return text.find(u'\0') == std::u16string_view::npos; }

// A view handed to the host as a zero-terminated text.
class Text {
public:
  explicit Text(std::u16string_view view) : m_text(view) {}
  operator const HostChar*() const { return m_text.c_str(); }

private:
  std::u16string m_text;
};
}  // namespace

CQIniFile::CQIniFile(const std::u16string& path) : m_strPath(path), m_pImage(std::make_unique<Image>(path)) {}
CQIniFile::~CQIniFile() = default;

int CQIniFile::ReadFile() { return tva_IniFile_ReadFile(m_pImage->Host()); }
int CQIniFile::WriteFile() { return tva_IniFile_WriteFile(m_pImage->Host()); }

std::u16string CQIniFile::GetValue(std::u16string_view section, std::u16string_view key) const {
  if (!Crosses(section) || !Crosses(key)) return u"";
  return Copied(tva_IniFile_GetValue(m_pImage->Host(), Text(section), Text(key)));
}
int CQIniFile::GetValueI(std::u16string_view section, std::u16string_view key) const {
  if (!Crosses(section) || !Crosses(key)) return 0;
  return tva_IniFile_GetValueI(m_pImage->Host(), Text(section), Text(key));
}
double CQIniFile::GetValueF(std::u16string_view section, std::u16string_view key) const {
  if (!Crosses(section) || !Crosses(key)) return 0.0;
  return tva_IniFile_GetValueF(m_pImage->Host(), Text(section), Text(key));
}

int CQIniFile::SetValue(std::u16string_view section, std::u16string_view key, std::u16string_view value,
                        int create) {
  if (!Crosses(section) || !Crosses(key) || !Crosses(value)) return 0;
  return tva_IniFile_SetValue(m_pImage->Host(), Text(section), Text(key), Text(value), create);
}
int CQIniFile::SetValueI(std::u16string_view section, std::u16string_view key, int value) {
  if (!Crosses(section) || !Crosses(key)) return 0;
  return tva_IniFile_SetValueI(m_pImage->Host(), Text(section), Text(key), value);
}
int CQIniFile::SetValueF(std::u16string_view section, std::u16string_view key, double value) {
  if (!Crosses(section) || !Crosses(key)) return 0;
  return tva_IniFile_SetValueF(m_pImage->Host(), Text(section), Text(key), value);
}

std::vector<std::u16string> CQIniFile::GetSectionNames() const {
  return Names(tva_IniFile_GetSectionNames(m_pImage->Host()));
}
std::vector<std::u16string> CQIniFile::GetKeyNames(std::u16string_view section) const {
  if (!Crosses(section)) return {};
  return Names(tva_IniFile_GetKeyNames(m_pImage->Host(), Text(section)));
}
