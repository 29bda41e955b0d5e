// The history type of a naming node as feature cards and node dumps name it.

#include <string>

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

/// Both bits of the low byte that the naming library keeps on a live generated node.
constexpr std::uint32_t kLiveBits = 0x18;

bool IsLiveNode(const QORBrpObject* node) { return (node->GetStatus() & 0xFF & kLiveBits) == kLiveBits; }

/// The history type and its text for a node type of the naming library and the node's parent count.
void TypeOfNodeType(int nodeType, int parentCount, QORZvrBrepDump::MFDebugReportType& type, QORUnicodeString& text) {
  switch (nodeType) {
    case 0:
      type =
          parentCount >= 2 ? QORZvrBrepDump::MFDebugReport_Simplification : QORZvrBrepDump::MFDebugReport_Modification;
      text = parentCount == 0 ? "ERROR" : parentCount == 1 ? "M" : "S";
      break;
    case 1:
      type = QORZvrBrepDump::MFDebugReport_Generation;
      text = "G";
      break;
    case 2:
      type = QORZvrBrepDump::MFDebugReport_GenerationCovering;
      text = "GCov(G)";
      break;
    case 3:
      type = QORZvrBrepDump::MFDebugReport_Covering;
      text = "C";
      break;
    case 4:
      type = QORZvrBrepDump::MFDebugReport_PseudoCovering;
      text = "PCov(M)";
      break;
    case 5:
      type = QORZvrBrepDump::MFDebugReport_TWBCovering;
      text = "TWBCov(M)";
      break;
    case 6:
      type = QORZvrBrepDump::MFDebugReport_Unlisted;
      text = "Unknown";
      break;
    default:
      break;
  }
}

/// The text that names the first covering above a covering node: the number of the feature whose scope made
/// that covering, 0 when it has no creating scope; empty when there is none.
QORUnicodeString FirstCoveringFatherText(const QORBrpObject* node) {
  const QORBrpObject* father = QORReportGNAccess::SearchFirstCoveringFather(node);
  if (!father) return {};
  const QORBrpScope* creating = father->GetScope();
  const int number = creating ? static_cast<int>(creating->GetIdentifier().GetULong32()) : 0;
  return QORUnicodeString((" FirstCovFather #" + std::to_string(number)).c_str());
}

}  // namespace

void QORZvrBrepDump::GetNodeTypeAndInfos(QORBrpObject* node, int& parentCount, QORListPtrQORBrpObject& parents, int& a,
                                         int& b, int& q, int& c, MFDebugReportType& type, QORUnicodeString& typeText,
                                         QORUnicodeString& info) {
  if (!node) return;
  parentCount = QORMfGNServices::GetParents(node, parents);
  type = MFDebugReport_NotTyped;
  a = b = q = c = 0;
  typeText = QORUnicodeString();
  info = QORUnicodeString();
  const int nodeType = QORReportGNAccess::GetNodeType(node, a, b, q, c);
  if (IsLiveNode(node)) {
    type = MFDebugReport_Generation;
    typeText = "Live";
  } else {
    TypeOfNodeType(nodeType, parentCount, type, typeText);
  }
  if ((nodeType == 3 || nodeType == 4) && q != 0) info = FirstCoveringFatherText(node);
}
