// Any bytes as a stroke or dot-matrix font file: the preview paints them into the headless
// raster without reading outside the file or its point buffer, without hanging and
// without crashing, and leaves the frame drawn.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "seam/host_font.h"
#include "toolkit/headless/raster.h"
#include "ui/text_preview_wnd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                            ("tavrel_fuzz_" + std::to_string(std::random_device()()) + ".vxt");
  static CTextPreviewWnd* s_pWnd = [] {
    auto* wnd = new CTextPreviewWnd;
    if (!wnd->Create()) std::abort();
    wnd->MoveWindow(0, 0, 200, 40, false);  // as the font list shows it: 198 x 38 inside its border
    return wnd;
  }();

  // The host checks that the header's length field is the file's length; set it, so that
  // inputs get past the header to the glyphs.
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.size() >= sizeof(VXT_FontHeader)) {
    const uint32_t length = uint32_t(bytes.size());
    std::memcpy(bytes.data() + offsetof(VXT_FontHeader, nFileLength), &length, sizeof length);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));

  CFontMgr* mgr = gf_GetFontMgr();
  mgr->Clear();
  FontRecord record;
  record.m_strName = u"Fuzz";
  record.m_nAttrib = size % 2 ? FONT_ATTRIB_DOT : FONT_ATTRIB_STROKE;
  record.m_strFile = path.u16string();
  const int id = mgr->AddFont(record);

  for (const char16_t* sample : {u"\u5B57\u4F53AaBbCc", u"A1B2C3"}) {
    Raster raster;
    raster.Reset(198, 38, 0x010203);
    {
      tk::headless::CRasterDC dc(raster);
      s_pWnd->DrawSample(id, sample, &dc);
    }
    if (raster.At(0, 0) != 0x000000 || raster.At(197, 37) != 0x000000) std::abort();
  }
  return 0;
}
