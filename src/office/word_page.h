#pragma once

// Word's objects for the setup of pages and for styles. Lengths are points.

#include "office/handle.h"

namespace velquin::word {

enum class Orientation { Portrait = 0, Landscape = 1 };
enum class SectionStart { Continuous = 0, NewPage = 2 };
enum class PaperTray { Default = 0 };
enum class VerticalAlignment { Top = 0 };
enum class GutterPosition { Left = 0 };
enum class LayoutMode { LineGrid = 2 };
enum class Texture { None = 0 };
enum class Color { Automatic = -16777216 };
enum class BorderSide { Top = -1, Left = -2, Bottom = -3, Right = -4 };
enum class BorderStyle { None = 0 };

class LineNumbering : public office::Typed<"LineNumbering"> {
public:
    using Typed::Typed;
    void setActive(bool on) const { put("Active", on); }
};

class TextColumns : public office::Typed<"TextColumns"> {
public:
    using Typed::Typed;
    void setCount(int count) const { call("SetCount", {count}); }
    void setEvenlySpaced(bool on) const { put("EvenlySpaced", on); }
    void setLineBetween(bool on) const { put("LineBetween", on); }
    void setWidth(double width) const { put("Width", width); }
    void setSpacing(double spacing) const { put("Spacing", spacing); }
};

class PageSetup : public office::Typed<"PageSetup"> {
public:
    using Typed::Typed;
    LineNumbering lineNumbering() const { return get<LineNumbering>("LineNumbering"); }
    TextColumns textColumns() const { return get<TextColumns>("TextColumns"); }

    /// A change swaps the page's width and height.
    void setOrientation(Orientation orientation) const { put("Orientation", orientation); }
    void setPageWidth(double width) const { put("PageWidth", width); }
    void setPageHeight(double height) const { put("PageHeight", height); }
    double leftMargin() const { return get<double>("LeftMargin"); }
    void setLeftMargin(double margin) const { put("LeftMargin", margin); }
    double topMargin() const { return get<double>("TopMargin"); }
    void setTopMargin(double margin) const { put("TopMargin", margin); }
    void setRightMargin(double margin) const { put("RightMargin", margin); }
    void setBottomMargin(double margin) const { put("BottomMargin", margin); }
    void setMirrorMargins(bool on) const { put("MirrorMargins", on); }
    void setGutter(double width) const { put("Gutter", width); }
    void setGutterPosition(GutterPosition side) const { put("GutterPos", side); }
    void setHeaderDistance(double distance) const { put("HeaderDistance", distance); }
    void setFooterDistance(double distance) const { put("FooterDistance", distance); }
    void setOddAndEvenPagesHeaderFooter(bool on) const { put("OddAndEvenPagesHeaderFooter", on); }
    void setDifferentFirstPageHeaderFooter(bool on) const {
        put("DifferentFirstPageHeaderFooter", on);
    }
    void setFirstPageTray(PaperTray tray) const { put("FirstPageTray", tray); }
    void setOtherPagesTray(PaperTray tray) const { put("OtherPagesTray", tray); }
    void setSectionStart(SectionStart start) const { put("SectionStart", start); }
    void setVerticalAlignment(VerticalAlignment to) const { put("VerticalAlignment", to); }
    void setSuppressEndnotes(bool on) const { put("SuppressEndnotes", on); }
    void setTwoPagesOnOne(bool on) const { put("TwoPagesOnOne", on); }
    void setLinesPage(int lines) const { put("LinesPage", lines); }
    void setLayoutMode(LayoutMode mode) const { put("LayoutMode", mode); }
};

class Shading : public office::Typed<"Shading"> {
public:
    using Typed::Typed;
    void setTexture(Texture texture) const { put("Texture", texture); }
    void setForegroundPatternColor(Color color) const { put("ForegroundPatternColor", color); }
    void setBackgroundPatternColor(Color color) const { put("BackgroundPatternColor", color); }
};

class Border : public office::Typed<"Border"> {
public:
    using Typed::Typed;
    void setLineStyle(BorderStyle style) const { put("LineStyle", style); }
};

class Borders : public office::Typed<"Borders"> {
public:
    using Typed::Typed;
    Border item(BorderSide side) const { return call<Border>("Item", {side}); }
    void setDistanceFromTop(int distance) const { put("DistanceFromTop", distance); }
    void setDistanceFromLeft(int distance) const { put("DistanceFromLeft", distance); }
    void setDistanceFromBottom(int distance) const { put("DistanceFromBottom", distance); }
    void setDistanceFromRight(int distance) const { put("DistanceFromRight", distance); }
    void setShadow(bool on) const { put("Shadow", on); }
};

} // namespace velquin::word
