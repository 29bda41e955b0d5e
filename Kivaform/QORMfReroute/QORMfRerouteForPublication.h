#pragma once
// The reroute of the publications that point at a replaced element.

#include "Host/Modeler/QORIConnector.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORMfRerouteForPublication {
 public:
  QORMfRerouteForPublication() = delete;

  /// Reroutes the connector's publications for the triples of role "label"; one result code per triple.
  static HRESULT ReplacePacketForPublication(const QORIConnector_var& connector,
                                             const QORListValQORUnicodeString& roles,
                                             const QORListValQORBaseUnknown_var& olds,
                                             const QORListValQORBaseUnknown_var& news, QORRawCollint& results,
                                             QORListValQORUnicodeString& messages);
  /// Appends the publications that point at sub-elements of the features.
  static HRESULT PublicationListAnalyseImpactSpecsList(const QORListValQORISpecObject_var& specs,
                                                       QORListValQORBaseUnknown_var& publications);
};
