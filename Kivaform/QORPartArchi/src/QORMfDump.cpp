// The dump of a feature container's features to the trace stream: number, name, type, super type and father.

#include "Kivaform/QORPartArchi/QORMfDump.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"

QOR_REGISTER(QORMfDump).Kind(4).Extends("QORFeatCont").Answers<QORIDump>();

namespace {

constexpr const char* kRule = "----------- DUMP Feature Container -----------------";

/// Blanks after a feature number so that what follows starts in one column; numbers from 100 get none.
const char* PaddingAfter(std::uint32_t number) {
  if (number < 10) return "   ";
  if (number < 100) return "  ";
  return "";
}

}  // namespace

void QORMfDump::Dump(int) {
  using namespace QORMfTraceManip;
  QORMfTrace& trace = QORMfTrace::trace;
  trace << endl << endl << enter << kRule << endl << endl;
  if (const auto container = As<QORIContainer>(Identity()))
    for (const auto& member : container->ListMembers(QORISpecObject::InterfaceName()))
      if (const auto feature = As<QORISpecObject>(member)) DumpFeature(*feature);
  trace << endl << leave << kRule << endl << endl << endl;
}

void QORMfDump::DumpFeature(QORISpecObject& feature) {
  using namespace QORMfTraceManip;
  QORMfTrace& trace = QORMfTrace::trace;
  const std::uint32_t number = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(&feature));
  trace << "   #" << number << PaddingAfter(number) << "; name = " << feature.GetName()
        << "; type = " << feature.GetType().Str().c_str();
  const QORString superType = feature.GetSuperType();
  if (!superType.Str().empty()) trace << "; s-type = " << superType.Str().c_str();
  if (const QORISpecObject_var father = feature.GetFather())
    trace << "; father = #" << QORZvlGNServices::GetDiezele(father);
  trace << endl;
}
