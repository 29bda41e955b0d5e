// The listing of the configurations stored on a part, with their trace lines.

#include "Kivaform/MF0ROOT/QOREZviPartAlgoConfigsPriv.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"

QOR_REGISTER(QOREZviPartAlgoConfigsPriv).Kind(2).Extends("MechanicalPart").Answers<QORIZviPartAlgoConfigsPriv>();

namespace {

/// Fills one entry from a configuration feature: its identifier, and its configuration when it has a
/// stream. A feature without them leaves the entry's all-zero id and null configuration.
void ReadEntry(const QORISpecObject_var& feature, QORConfigOnPart& entry) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return;
  if (const auto key = access->GetAttrKey("_PartAlgoConfigUUID"); key && access->TestAttributeValue(key))
    entry.unstreamIID(access->GetOctets(key));
  const auto key = access->GetAttrKey("_AlgoConfigStream");
  if (!key || !access->TestAttributeValue(key)) return;
  const QOROctets stream = access->GetOctets(key);
  if (stream.empty()) return;
  try {
    entry.setQORSoftwareConfiguration(
        QORMake<QORSoftwareConfiguration>(stream.data(), static_cast<long>(stream.size()), 0));
  } catch (const QORThrown& thrown) {
    // A damaged stream lists as no configuration.
    thrown.Flush();
  }
}

}  // namespace

HRESULT QOREZviPartAlgoConfigsPriv::ListConfigs(std::unique_ptr<QORConfigOnPart[]>& configs, unsigned int& count) {
  count = 0;
  if (configs) return E_INVALIDARG;
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = AttributeKeyOf(access, "PartAlgoConfigs");
  if (!key) return E_FAIL;
  QORMfTrace& trace = QORMfTrace::trace;
  if (!access->TestAttributeValue(key)) {
    trace << " No software configuration stored ";
    trace.Endl();
    return E_FAIL;
  }
  const int size = access->GetListSize(key);
  configs = std::make_unique<QORConfigOnPart[]>(static_cast<std::size_t>(size));
  trace << "Il y a " << size << " sur cette part";
  trace.Endl();
  trace.Endl();
  for (int index = 1; index <= size; ++index) {
    ReadEntry(access->GetSpecObject(key, index), configs[index - 1]);
    trace.Endl();
  }
  count = static_cast<unsigned int>(size);
  return S_OK;
}
