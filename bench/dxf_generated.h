#pragma once
// Generated DXF drawings of a given size, for the benchmarks of the DXF reader.
#include <cstddef>
#include <string>

namespace bench {
// A drawing of about bytes bytes: lines, bulged polylines, arcs, splines and inserts of a
// small block, in equal shares.
inline std::string MixedDxf(size_t bytes) {
  std::string s = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
                  "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nMARK\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"
                  "0\nCIRCLE\n8\n0\n10\n0.5\n20\n0.5\n40\n0.02\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; s.size() < bytes; ++i) {
    const std::string x = std::to_string(i % 1000 * 0.25), y = std::to_string(i / 1000 * 0.25 + 0.05);
    switch (i % 5) {
      case 0: s += "0\nLINE\n8\n0\n10\n" + x + "\n20\n" + y + "\n11\n" + x + "5\n21\n" + y + "1\n"; break;
      case 1:
        s += "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n1\n10\n" + x + "\n20\n" + y + "\n42\n0.4\n10\n" + x + "01\n20\n" + y +
             "\n10\n" + x + "\n20\n" + y + "01\n";
        break;
      case 2: s += "0\nARC\n8\n0\n10\n" + x + "\n20\n" + y + "\n40\n0.05\n50\n10\n51\n200\n"; break;
      case 3:
        s += "0\nSPLINE\n8\n0\n71\n3\n72\n8\n73\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
             "10\n" + x + "\n20\n" + y + "\n10\n" + x + "2\n20\n" + y + "3\n10\n" + x + "4\n20\n" + y +
             "\n10\n" + x + "6\n20\n" + y + "2\n";
        break;
      default: s += "0\nINSERT\n8\n0\n2\nMARK\n10\n" + x + "\n20\n" + y + "\n41\n2\n42\n2\n50\n30\n"; break;
    }
  }
  return s + "0\nENDSEC\n0\nEOF\n";
}

// A drawing of about bytes bytes of lines alone, as CAD programs write them (a layer,
// three coordinates an end).
inline std::string LinesDxf(size_t bytes) {
  std::string s = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
  for (int i = 0; s.size() < bytes; ++i) {
    const std::string x = std::to_string(i % 1000 * 0.25), y = std::to_string(i / 1000 % 1000 * 0.25);
    s += "  0\nLINE\n  8\nOUTLINE\n 10\n" + x + "\n 20\n" + y + "\n 30\n0.0\n 11\n" + x + "1\n 21\n" + y +
         "2\n 31\n0.0\n";
  }
  return s + "  0\nENDSEC\n  0\nEOF\n";
}

// A drawing of one 2-D POLYLINE of about bytes bytes of VERTEXes.
inline std::string PolylineDxf(size_t bytes) {
  std::string s = "  0\nSECTION\n  2\nENTITIES\n  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n0\n";
  for (int i = 0; s.size() < bytes; ++i)
    s += "  0\nVERTEX\n  8\n0\n 10\n" + std::to_string(i * 0.01) + "\n 20\n" + std::to_string(i % 100 * 0.1) + "\n";
  return s + "  0\nSEQEND\n  0\nENDSEC\n  0\nEOF\n";
}
}  // namespace bench
