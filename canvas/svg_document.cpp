// Writing a recorded picture as SVG text.
#include "canvas/svg_document.h"

#include <cstdio>
#include <vector>

#include "text/utf8.h"

namespace {

// The em of the sans-serif face as a share of the cell height that holds its ascender and
// descender (DejaVu Sans: 2048 / 2384).
constexpr double kEmPerCell = 0.86;

// text as XML character data or attribute value: well-formed UTF-8 with the markup characters
// escaped; malformed bytes and control characters other than tab and newline become U+FFFD.
std::string Escaped(std::string_view text) {
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    char32_t c = NextCharacter(text, pos);
    if (c < 0x20 && c != '\t' && c != '\n') c = kReplacementCharacter;
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case kReplacementCharacter: out += "\xEF\xBF\xBD"; break;
      default: out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

std::string Color(TColorRef color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF,
                (color >> 16) & 0xFF);
  return text;
}

// Twice a coordinate, written as the coordinate: "65" or "65.5".
std::string Half(int64_t twice) {
  std::string text = std::to_string(twice / 2);
  if (twice % 2 != 0) {
    if (twice < 0 && twice / 2 == 0) text = "-0";
    text += ".5";
  }
  return text;
}

// Twice the centre of the pen's square at pixel x: its left edge is x - (width - 1) / 2.
int64_t TwiceCentre(int64_t x, int width) {
  return 2 * (x - (width - 1) / 2) + width;
}

std::string Rect(int64_t left, int64_t top, int64_t right, int64_t bottom, TColorRef fill) {
  return "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
         std::to_string(right - left) + "\" height=\"" + std::to_string(bottom - top) +
         "\" fill=\"" + Color(fill) + "\"/>\n";
}

// Consecutive lines of one pen joined end to start.
struct TPolyline {
  TColorRef Color = 0;
  int Width = 0;
  std::vector<std::pair<int64_t, int64_t>> Points;
};

void Flush(TPolyline& line, std::string& out) {
  if (line.Points.empty()) return;
  out += "<polyline fill=\"none\" stroke=\"" + Color(line.Color) + "\" stroke-width=\"" +
         std::to_string(line.Width) + "\" stroke-linecap=\"square\" points=\"";
  for (size_t i = 0; i < line.Points.size(); ++i) {
    if (i > 0) out += ' ';
    out += Half(TwiceCentre(line.Points[i].first, line.Width)) + ',' +
           Half(TwiceCentre(line.Points[i].second, line.Width));
  }
  out += "\"/>\n";
  line.Points.clear();
}

}  // namespace

std::string SvgDocument(const TCanvasRecording& recording, int width, int height,
                        std::string_view title) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
         "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
         ' ' + std::to_string(height) + "\">\n";
  out += "<title>" + Escaped(title) + "</title>\n";
  TPolyline line;
  for (const TCanvasItem& item : recording.Items) {
    using enum TCanvasItem::TKind;
    if (item.Kind == Line) {
      const bool continues = !line.Points.empty() && line.Color == item.Color &&
                             line.Width == item.Width &&
                             line.Points.back() == std::pair{item.X1, item.Y1};
      if (!continues) {
        Flush(line, out);
        line.Color = item.Color;
        line.Width = item.Width;
        line.Points.emplace_back(item.X1, item.Y1);
      }
      line.Points.emplace_back(item.X2, item.Y2);
      continue;
    }
    Flush(line, out);
    switch (item.Kind) {
      case Line: break;
      case Dot: {
        const int64_t left = item.X1 - (item.Width - 1) / 2;
        const int64_t top = item.Y1 - (item.Width - 1) / 2;
        out += Rect(left, top, left + item.Width, top + item.Width, item.Color);
        break;
      }
      case Rectangle: {
        // As on the bitmap: a frame of the pen's width inside the rectangle, around the brush.
        const bool framed = item.Color != item.Fill;
        out += Rect(item.X1, item.Y1, item.X2, item.Y2, framed ? item.Color : item.Fill);
        const int64_t inset = item.Width;
        if (framed && item.X2 - item.X1 > 2 * inset && item.Y2 - item.Y1 > 2 * inset) {
          out +=
              Rect(item.X1 + inset, item.Y1 + inset, item.X2 - inset, item.Y2 - inset, item.Fill);
        }
        break;
      }
      case Shape: {
        // One path whose subpaths may overlap: each covers its area once, as on the bitmap.
        out += "<path fill=\"" + Color(item.Fill) + "\" style=\"mix-blend-mode:multiply\" d=\"";
        char corner[64];
        for (const auto& polygon : item.Polygons) {
          char command = 'M';
          for (const auto& [x, y] : polygon) {
            // The pixel's centre lies half a unit in from its corner.
            std::snprintf(corner, sizeof corner, "%c%.1f %.1f", command, x + 0.5, y + 0.5);
            out += corner;
            command = 'L';
          }
          if (!polygon.empty()) out += 'Z';
        }
        out += "\"/>\n";
        break;
      }
      case Text: {
        out += Rect(item.X1, item.Y1, item.X2, item.Y2, item.Fill);
        if (item.Text.find_first_not_of(' ') == std::string::npos) break;
        char size[32];
        std::snprintf(size, sizeof size, "%.4g", item.Width * kEmPerCell);
        out += "<text x=\"" + std::to_string(item.X1) + "\" y=\"" + std::to_string(item.Baseline) +
               "\" font-family=\"DejaVu Sans, sans-serif\"" + " font-size=\"" + size +
               "\" fill=\"" + Color(item.Color) + "\" textLength=\"" +
               std::to_string(item.X2 - item.X1) + "\" lengthAdjust=\"spacingAndGlyphs\">" +
               Escaped(item.Text) + "</text>\n";
        break;
      }
    }
  }
  Flush(line, out);
  out += "</svg>\n";
  return out;
}
