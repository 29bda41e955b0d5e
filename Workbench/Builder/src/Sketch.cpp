// Editing a workbench sketch: adding, moving, resizing, splitting, merging and removing elements under their
// lasting names.

#include "Workbench/Builder/Sketch.h"

#include "Workbench/Builder/src/ThrowToCaller.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbSketchContents.h"

namespace Workbench {

namespace {
/// Reads the sketch's elements, edits them and writes them back when the edit changed something.
template <class Edit>
auto Edited(const QORISpecObject_var& sketch, Edit edit) try {
  const auto access = WbFeatureServices::Access(sketch);
  WbSketchContents contents = WbSketchContents::Read(access);
  auto result = edit(contents);
  if (result) contents.Write(access);
  return result;
} catch (const QORThrown&) {
  ThrowToCaller();
}
}  // namespace

std::string Sketch::Add(const Profile& profile) {
  std::string first;
  Edited(Spec(), [&](WbSketchContents& contents) {
    for (const WbSketchElement& element : profile.elements) {
      const std::string name = contents.Add(element);
      if (first.empty()) first = name;
    }
    return !profile.elements.empty();
  });
  return first;
}

std::string Sketch::AddLine(double x0, double y0, double x1, double y1) { return Add(Profile().Line(x0, y0, x1, y1)); }
std::string Sketch::AddArc(double x0, double y0, double xm, double ym, double x1, double y1) {
  return Add(Profile().Arc(x0, y0, xm, ym, x1, y1));
}
std::string Sketch::AddCircle(double cx, double cy, double radius) { return Add(Profile().Circle(cx, cy, radius)); }

bool Sketch::Move(const std::string& name, double dx, double dy) {
  return Edited(Spec(), [&](WbSketchContents& contents) {
    WbSketchElement* element = contents.Find(name);
    if (element) element->Move(dx, dy);
    return element != nullptr;
  });
}

bool Sketch::Resize(const std::string& name, double factor) {
  return Edited(Spec(), [&](WbSketchContents& contents) {
    WbSketchElement* element = contents.Find(name);
    if (element) element->Resize(factor);
    return element != nullptr;
  });
}

bool Sketch::Remove(const std::string& name) {
  return Edited(Spec(), [&](WbSketchContents& contents) { return contents.Remove(name); });
}

std::string Sketch::Split(const std::string& name, double fraction) {
  std::string second;
  Edited(Spec(), [&](WbSketchContents& contents) {
    WbSketchElement* element = contents.Find(name);
    const auto rest = element ? element->Split(fraction) : std::nullopt;
    if (rest) second = contents.AddPiece(name, *rest);
    return rest.has_value();
  });
  return second;
}

bool Sketch::Merge(const std::string& piece, const std::string& into) {
  return Edited(Spec(), [&](WbSketchContents& contents) { return contents.Merge(piece, into); });
}

std::vector<std::string> Sketch::Names() const try {
  std::vector<std::string> names;
  const WbSketchContents contents = WbSketchContents::Read(WbFeatureServices::Access(Spec()));
  for (const auto& named : contents.Elements()) names.push_back(named.name);
  return names;
} catch (const QORThrown&) {
  ThrowToCaller();
}

}  // namespace Workbench
