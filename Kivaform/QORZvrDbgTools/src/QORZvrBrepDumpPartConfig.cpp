// The dump of the algorithm configurations stored on a part.

#include <cstring>
#include <memory>

#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0ROOT/QORConfigOnPart.h"
#include "Kivaform/MF0ROOT/QORIZviPartAlgoConfigsPriv.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

using namespace QORMfTraceManip;

namespace {

// Keeps the address of the identifier, so the table refers to the GUID objects and the comparison
// is left to QORGuidEqual.
struct KnownConfig {
  const GUID* id;
  const char* name;
};
constexpr KnownConfig kKnownConfigs[] = {
    {&IID_VISU_3D_SOFT_CONFIGURATION, "Config Visu 3D"},
    {&IID_COLOR_SOFT_CONFIGURATION, "Config GP"},
    {&IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION, "Config Applicative attributes"},
    {&IID_PXNLIVE_SOFT_CONFIGURATION, "Config PXNLIVE"},
};

// The first matching entry wins. An identifier outside the table is written out as GUID text, so
// the record can still be recognised. No line end is written here; the caller adds it.
void WriteRecordName(const GUID& id) {
  for (const KnownConfig& known : kKnownConfigs)
    if (QORGuidEqual(*known.id, id)) {
      Out() << known.name;
      return;
    }
  Out() << "IID Config on Part unknown ! : " << QORGuidText(id).c_str();
}

}  // namespace

// Writes nothing unless the object answers both the part interface and the private configuration
// interface.
void QORZvrBrepDump::DumpPartConfig(const QORISpecObject_var& part) {
  const auto lister = As<QORIPrtPart>(part) ? As<QORIZviPartAlgoConfigsPriv>(part) : QORIZviPartAlgoConfigsPriv_var();
  if (!lister) return;
  Out() << "Configs connues : " << endl << endl;
  Out() << "IID Config Visu 3D : " << QORGuidText(IID_VISU_3D_SOFT_CONFIGURATION).c_str() << endl;
  Out() << "IID Config GP : " << QORGuidText(IID_COLOR_SOFT_CONFIGURATION).c_str() << endl;
  Out() << "IID Config Applicative attributes : " << QORGuidText(IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION).c_str()
        << endl;
  std::unique_ptr<QORConfigOnPart[]> records;
  unsigned int count = 0;
  // The list call fills both the array and its length. The unique_ptr owns the array, so it is
  // released on leaving the method; a count of 0 writes the header alone.
  lister->ListConfigs(records, count);
  for (unsigned int index = 0; index < count; ++index) {
    WriteRecordName(records[index].getIID());
    Out() << endl << "----------------------------------------------------------------------" << endl;
    // The software configuration is tested for presence alone: a record that has one gets an extra
    // blank line, and its content is not dumped.
    if (records[index].getQORSoftwareConfiguration()) Out() << endl;
  }
}
