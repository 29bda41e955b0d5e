// The sections of the full feature dump that are exported on their own: a feature's shape-feature
// properties and named properties, and its public or private status for itself, its father and its
// components.

#include <string>
#include <type_traits>
#include <variant>

#include "Host/Features/CORBAAny.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

namespace {

/// The properties go five on the first line, then six to a line: a line starts before the 6th, 12th, 18th ...
constexpr int kPropertiesPerLine = 6;

/// The privacy that a father gives a component.
enum ChildStatus : int { PublicChild = 0, PrivateChild = 1, PrivateHoldingPublic = 2 };

// Converts without filtering: an element that As cannot convert is appended as a null handle
// rather than skipped, so dealing with nulls is left to the function that writes the list.
template <class List>
QORListValQORISpecObject_var AsFeatures(const List& list) {
  QORListValQORISpecObject_var features;
  for (const auto& element : list) features.Append(As<QORISpecObject>(element));
  return features;
}

// A feature that does not convert to the shape-feature interface gets no section at all, not even
// the heading. The caller must have ruled out a null feature.
void WriteShapeFeatureProperties(const QORISpecObject_var& feature) {
  const QORIShapeFeatureProperties_var shape = As<QORIShapeFeatureProperties>(feature);
  if (!shape) return;
  Out() << comment << "--- ShapeFeature Properties ---------------------------" << endl;
  Out() << comment << "isAContextualFeature : " << shape->IsAContextualFeature()
        << " IsAFreeFormFeature : " << shape->IsAFreeFormFeature() << " Polarity : " << shape->GetPolarity() << endl;
  // The sketches and the B-rep specifications each arrive through an output list of their own
  // interface type. DumpFTRSP takes a list of plain features, hence the AsFeatures step before
  // each call.
  QORListValQORIZviMechanicalFeature_var sketches;
  shape->GiveMeYourFavoriteSketches(sketches);
  const QORListValQORISpecObject_var favourites = AsFeatures(sketches);
  QORZvrBrepDump::DumpFTRSP(" FavoriteSkecthes   ", &favourites);
  QORListValQORIZviUseMfBRep_var specifications;
  shape->GiveMeYourBRepSpecifications(specifications);
  const QORListValQORISpecObject_var breps = AsFeatures(specifications);
  QORZvrBrepDump::DumpFTRSP(" BRepSpecifications ", &breps);
}

/// A property's value by its type code: a mark has none, integers go as "%d", reals as "%g", octets are the
/// graphic properties they encode.
void WritePropertyValue(QORUnicodeString name, CORBAAny value) {
  // One holder for each family of type codes. The start values are what gets written if a getter
  // leaves its output alone.
  std::int64_t integer = 0;
  double real = 0.0;
  QORUnicodeString text;
  switch (value.GetTypeCode()) {
    case CORBAAny::Null:
      Out() << "*** NULL ***";
      break;
    case CORBAAny::Short:
    case CORBAAny::Long:
    case CORBAAny::UShort:
    case CORBAAny::ULong:
      // The four integer codes share one 64-bit getter. The cast to int is needed because "%d"
      // reads an int, and a 64-bit argument would not match it.
      value.GetInteger(integer);
      Out() << QORZvrDump::Format("%d", static_cast<int>(integer)).c_str();
      break;
    case CORBAAny::Double:
      value.GetDouble(real);
      Out() << QORZvrDump::Format("%g", real).c_str();
      break;
    case CORBAAny::Octets:
      // The decoder writes its own text, so nothing is sent to the stream here. This is the one
      // case that uses the property's name.
      QORZvrBrepDump::DecodeBinary(name, value);
      break;
    case CORBAAny::String:
      value.GetText(text);
      Out() << text;
      break;
    default:
      // The same text stands for a property that could not be read at all in WriteNamedProperties,
      // so the dump alone does not tell the two cases apart.
      Out() << "### NotDecoded ###";
      break;
  }
}

void WriteNamedProperties(const QORISpecObject_var& feature) {
  const QORIProperty_var properties = As<QORIProperty>(feature);
  if (!properties) return;
  const QORList<QORString> names = properties->ListProperties();
  // An empty list leaves no trace: the blank line and the heading come after this test.
  if (names.Size() == 0) return;
  Out() << endl;
  Out() << comment << "--- " << names.Size() << " Properties ---------------------------" << endl;
  int index = 0;
  for (const auto& name : names) {
    if (index > 0) Out() << " ";
    // With index 5, 5 % 6 is 5, so the break falls before the sixth property; index 11 gives the
    // next one. The separating space is written first and so ends the old line.
    if (index % kPropertiesPerLine == kPropertiesPerLine - 1) Out() << endl;
    Out() << "<" << name.c_str() << " : ";
    QORPropertyValue value;
    // Just S_OK counts as read; other success codes also end as not decoded. Either way the
    // bracket is closed and the index moves on, so a failed read does not disturb the layout.
    if (properties->GetProperty(name.c_str(), value) == S_OK)
      WritePropertyValue(QORUnicodeString(name.c_str()), CORBAAny(value));
    else
      Out() << "### NotDecoded ###";
    Out() << ">";
    ++index;
  }
  Out() << endl;
}

// The father is the one asked, since it decides the privacy of its children. It must not be null;
// DumpFeaturePublicInfo calls this after testing it.
void WriteStatusForFather(const QORISpecObject_var& feature, const QORISpecObject_var& father) {
  const QORISpecChildPrivacy_var visibleChild = As<QORISpecChildPrivacy>(father);
  if (!visibleChild) {
    Out() << ". its father : ";
    QORZvrBrepDump::DumpFTR(father, 0);
    Out() << " does not adhere to QORISpecVisibleChild" << endl;
    return;
  }
  // -1 matches no ChildStatus value. If the father leaves it untouched, no heading is chosen and
  // the function writes nothing.
  int status = -1;
  visibleChild->GetChildPrivacy(feature.Get(), status);
  const char* head = status == PublicChild                                      ? ". public feature for its father : "
                     : status == PrivateChild || status == PrivateHoldingPublic ? ". private feature for its father : "
                                                                                : nullptr;
  if (!head) return;
  Out() << head;
  QORZvrBrepDump::DumpFTR(father, 0);
  // Statuses 1 and 2 share the "private" heading, and this ending tells them apart: status 2 reads
  // as private for its father but aggregating a public feature.
  if (status == PrivateHoldingPublic) Out() << " but aggregates a public feature";
  Out() << endl;
}

// Here the feature plays the father's part: it is asked for the privacy of each of its own
// components.
void WriteStatusOfComponents(const QORISpecObject_var& feature) {
  const QORISpecChildPrivacy_var visibleChild = As<QORISpecChildPrivacy>(feature);
  if (!visibleChild) {
    Out() << ". the feature itself does not adhere to QORISpecVisibleChild" << endl;
    return;
  }
  const QORListValQORISpecObject_var components = feature->ListComponents("QORISpecObject");
  // The heading below is written as soon as the list has an entry, before any status is known, so
  // it can stand with no lines under it.
  if (components.Size() == 0) return;
  Out() << "privacy status of aggregated components of ";
  QORZvrBrepDump::DumpFTR(feature, 0);
  Out() << endl;
  for (const auto& component : components) {
    if (!component) continue;
    // Reset for each component, so that a call which sets nothing cannot inherit the status of the
    // component before.
    int status = -1;
    visibleChild->GetChildPrivacy(component.Get(), status);
    const char* head = status == PublicChild            ? ". public component : "
                       : status == PrivateChild         ? ". private component : "
                       : status == PrivateHoldingPublic ? ". private component (aggregating a public feature) : "
                                                        : nullptr;
    if (!head) continue;
    Out() << head;
    QORZvrBrepDump::DumpFTR(component, 0);
    Out() << endl;
  }
}

}  // namespace

// Mode 1 leaves out the identity line and writes just the two property sections; other modes write
// it first.
void QORZvrBrepDump::DumpFeatureProperties(const QORISpecObject_var& feature, int mode) {
  QORZvrDump::Guard(
      [&] {
        if (mode != 1) DumpFTR0(feature);
        // Placed after DumpFTR0, so a null feature still gets its identity line in modes other
        // than 1. The throw then skips both sections.
        if (!feature) QORThrowNullHandle("QORISpecObject");
        WriteShapeFeatureProperties(feature);
        WriteNamedProperties(feature);
      },
      [](QORError*) { Out() << leave << comError << " Dump Feature  (Catchee)" << endl
                            << endl; });
}

void QORZvrBrepDump::DumpFeaturePublicInfo(const QORISpecObject_var& feature, int mode) {
  Out() << endl;
  Out() << comment << "--- Public / Private status ----------------------" << endl;
  const QORISpecVisible_var visible = As<QORISpecVisible>(feature);
  if (visible) {
    // 1 means private and is also the answer when the status cannot be had. It is set again after
    // a failed call, because that call may already have changed it.
    int hidden = 1;
    if (visible->GetVisibleStatus(nullptr, hidden) != S_OK) hidden = 1;
    Out() << ". " << QORMfFeatureServices::GetFeatureName(feature)
          << (hidden != 0 ? " is a private feature" : " is a public feature") << endl;
    if (const QORISpecObject_var father = feature->GetFather()) WriteStatusForFather(feature, father);
    // The components are listed in mode 1 alone, and like the father's line they depend on the
    // feature having a visibility interface.
    if (mode == 1) WriteStatusOfComponents(feature);
  }
  Out() << endl;
}
