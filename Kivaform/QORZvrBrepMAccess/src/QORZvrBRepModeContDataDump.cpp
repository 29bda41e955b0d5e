// The dump of the B-rep mode container's records: features, sub-elements and axes.

#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrBRepModeContData.h"

using QORMfTraceManip::endl;

// Writes the container's feature records to the trace as text, one numbered entry per feature. The
// walk goes down the ownership tree: Dump passes each feature to DumpFeature, which hands its axis
// to DumpAxis, which hands each sub-element to DumpSubElement. Missing axes and missing
// sub-element lists are passed over, so a partly filled container can be dumped.
HRESULT QORZvrBRepModeContData::Dump(void* context, QORZvrBRepModeNameFunction name) {
  Out() << " Features:" << endl;
  int position = 0;
  for (const QORZvrBRepModeContFeature_var& feature : features_) {
    Out() << "  " << ++position << "]:";
    DumpFeature(*feature, context, name);
    Out() << endl;
  }
  return S_OK;
}

void QORZvrBRepModeContData::DumpFeature(const QORZvrBRepModeContFeature& feature, void* context,
                                         QORZvrBRepModeNameFunction name) {
  Out() << " Feature#:" << static_cast<int>(feature.featureNumber);
  // The callback runs only when both it and its context are given; a null context therefore
  // suppresses names altogether. An empty answer prints no name field.
  if (name && context) {
    const QORUnicodeString text = name(context, feature.featureNumber);
    if (!text.IsEmpty()) Out() << " name=" << text;
  }
  Out() << " AssociatedTool:" << static_cast<int>(feature.associatedTool)
        << " UpdateStamp:" << static_cast<int>(feature.updateStamp) << " IsAShape? " << (feature.isAShape ? 1 : 0)
        << " Shape:" << static_cast<int>(feature.shape) << " ResultOut:" << static_cast<int>(feature.resultOut)
        << " SortingNumber:" << static_cast<int>(feature.sortingNumber) << endl;
  if (feature.axis) DumpAxis(*feature.axis);
}

void QORZvrBRepModeContData::DumpAxis(const QORZvrBRepModeContAxis& axis) {
  // The list is optional: an axis without one reports 0 sub-elements, the same as an axis with an
  // empty list.
  const int count = axis.subElements ? axis.subElements->Size() : 0;
  Out() << " Infos de sketch: " << static_cast<const void*>(&axis) << endl;
  Out() << " Axis:" << static_cast<int>(axis.axisNumber) << " AxisTS:" << static_cast<int>(axis.axisStamp)
        << " Nb de sous-elements:" << count << endl;
  if (axis.subElements)
    for (const QORZvrBRepModeContSubElement_var& subElement : *axis.subElements) DumpSubElement(*subElement);
}

void QORZvrBRepModeContData::DumpSubElement(const QORZvrBRepModeContSubElement& subElement) {
  Out() << " SubElement Name:" << static_cast<int>(subElement.name)
        << " SubElement Diezele:" << static_cast<int>(subElement.diezele)
        << " SubElement TS:" << static_cast<int>(subElement.stamp) << endl;
}
