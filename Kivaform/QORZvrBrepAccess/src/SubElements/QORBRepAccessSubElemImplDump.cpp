// The dump of a characteristic sub-element access to the trace: a short line, or the full description.

#include <string>

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessSubElemImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

using namespace QORMfTraceManip;

namespace {

// Printed by DumpFull at both ends of its block, so the opening and closing lines of one dump
// match.
constexpr const char* kTitle = "--- Dump Objet de selection Sous Element -----------";

/// The event a one-line dump is tagged with; negative modes are the complements of nested dumps.
const char* ModeTag(int mode) {
  // Each case group holds modes next to their bitwise complements: ~2 is -3 and ~8 is -9, so a
  // mode and its complement get the same tag.
  switch (mode) {
    case 2:
    case 3:
    case 4:
    case -5:
    case -4:
    case -3:
      return "<Created>";
    case 5:
    case 6:
    case 7:
    case -8:
    case -7:
    case -6:
      return "<Reused>";
    case 8:
    case -9:
      return "<Select>";
    default:
      return "";
  }
}

/// The version tag; the old version leaves a breadcrumb, since it should no longer be met.
std::string VersionTag(double version) {
  // Meeting this version only records the breadcrumb. The tag is still returned and the dump goes
  // on.
  if (version == BRepAccessVersion_KVL15) {
    QORSysBftier(static_cast<int>(version),
                 "QORBRepAccessSubElemImpl::Dump BRepAccessVersion non autorisee mais on assume le passe", 0);
    return "<Version_kvl15>";
  }
  if (version == BRepAccessVersion_UNKNOWN) return "<Version_unknown>";
  return "";
}

// A null scope is shown as 0, so the full dump can print an element that has no scope.
std::uint32_t NumberOf(QORBrpScope* scope) { return scope ? scope->GetIdentifier().GetULong32() : 0; }

}  // namespace

// Modes 2 and up give the one-line form. Every lower mode, the negative ones included, gives the
// full description through DumpFull.
void QORBRepAccessSubElemImpl::Dump(int mode) {
  Out().Margin(0);
  try {
    QORBaseUnknown* impl = GetImpl();
    const QORIBRepAccess_var support = As<QORIBRepAccess>(support_);
    // Stays null when the support is missing or does not answer QORIBRepAccess; DumpLine then
    // prints its NullPointer text instead of a key.
    QORBrpObject* supportNode = support ? support->GetTopologyNode() : nullptr;
    const std::string versionTag = VersionTag(GetVersion());
    if (mode < 2) {
      DumpFull(mode, supportNode, versionTag);
      return;
    }
    Out() << (IsValid() ? " -> " : "");
    if (!IsValid()) Out() << comWarning << " -> invalid ";
    Out() << (impl ? impl->IsA() : "") << " "
          << " <&" << static_cast<unsigned int>(GetSerialNumber()) << "> " << ModeTag(mode) << " "
          << versionTag.c_str();
    DumpLine(mode, supportNode, versionTag);
  } catch (const QORThrown& thrown) {
    // A family error met while dumping is written to the trace and flushed, so the caller carries
    // on. Any other error is thrown on unchanged.
    if (!QORMfFamilyErrors::IsFamilyError(thrown)) throw;
    Out() << red << "*** ERROR *** Dump Objet de selection Sous Element (Catchee)" << endl;
    thrown.Flush();
  }
}

void QORBRepAccessSubElemImpl::DumpLine(int, QORBrpObject* supportNode, const std::string&) {
  if (!supportNode) {
    Out() << " : <*** SelectObject support NullPointer ***>" << endl;
    return;
  }
  Out() << " : support node *" << supportNode->GetKey();
  // GetCell is asked only of a valid element; an invalid one is described by the topology that
  // selects it.
  if (IsValid())
    Out() << "  selectingCell " << QORMfTopoServices::GetTag(GetCell());
  else
    Out() << "  SelectingTopology " << QORMfTopoServices::GetTag(GetTopology());
  Out() << endl;
}

void QORBRepAccessSubElemImpl::DumpFull(int mode, QORBrpObject*, const std::string& versionTag) {
  QORBaseUnknown* impl = GetImpl();
  Out() << red << enter << red << kTitle << endl;
  Out() << comment << red << "-> Sous Element " << red << " <" << GetMetaObject()->GetName() << ","
        << (impl ? impl->IsA() : "") << "> {" << static_cast<const void*>(this) << "," << static_cast<const void*>(impl)
        << "} "
        << " <&" << static_cast<unsigned int>(GetSerialNumber()) << "> " << versionTag.c_str() << endl;
  Out() << comment << "_valid : " << static_cast<int>(IsValid() ? 1 : 0)
        << " , rsur : " << static_cast<const void*>(support_.Get()) << endl;
  Out() << comment << "_lock  : " << static_cast<int>(IsHeldByManager())
        << " _selectingTopology : " << QORMfTopoServices::GetTag(GetTopology()) << "   _selectingScope   : *"
        << NumberOf(GetScope()) << endl;
  if (support_) {
    // The support gets the complement of the mode: 0 becomes -1 and 1 becomes -2. Since ~ undoes
    // itself, a mode of -3 reaches the support as 2.
    if (const QORIDump_var dump = As<QORIDump>(support_)) dump->Dump(~mode);
  } else {
    Out() << comment << red << "*** WARNING *** objet de selection support NULL" << endl;
  }
  // Without a support an empty geometry is handed over, even if geometry_ still holds one.
  QORZvrBrepDump::DumpDelegatedGeometry(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this)),
                                        support_ ? geometry_ : QORBaseUnknown_var());
  Out() << comment;
  DumpRegistration();
  Out() << endl;
  Out() << red << leave << red << kTitle << endl;
}
