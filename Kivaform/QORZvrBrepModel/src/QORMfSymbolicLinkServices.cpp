/*
 * Reads the naming context of a scope through its graph, and builds the octet identifier of a
 * B-rep access from its support feature's number and its mechanical label.
 */
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

QORBaseUnknown_var QORMfSymbolicLinkServices::GetNamingContext(QORBrpScope* scope) {
  QORBrpGraph* graph = scope ? scope->GetGraph() : nullptr;
  return graph ? graph->GetNamingContext() : QORBaseUnknown_var();
}

void QORMfSymbolicLinkServices::GetIdentifier(const QORIBRepAccess_var& access, _SEQUENCE_octet& octets,
                                              std::uint8_t& flag) {
  // Both outputs are reset first, so a null access leaves an empty sequence.
  octets.clear();
  flag = 0;
  if (!access) return;
  const auto priv = As<QORIBRepAccessPriv>(access);
  const std::uint32_t number =
      priv ? QORMfBRepServices::GetDiezele(QORBaseUnknown_var(priv->GetSupportFeature().Get())) : 0;
  // Four octets, lowest first: 0x01020304 is written 04 03 02 01. The label follows without length
  // or terminator.
  for (int shift = 0; shift < 32; shift += 8) octets.push_back(static_cast<std::uint8_t>(number >> shift));
  const std::string label = access->GetMechanicalExtendedLabel({}, MfDefaultBRepType).ConvertToChar();
  octets.insert(octets.end(), label.begin(), label.end());
}
