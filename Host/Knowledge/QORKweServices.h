#pragma once
// Knowledge services on a part designed in a product context. A part's parameter may be valuated by a
// relation that reads parameters of other documents, reached through the assembly around the part: such a
// parameter is contextual. Isolating the part from its context breaks that valuation.

#include "Host/Knowledge/QORIParmPublisher.h"

class QORKweServices {
 public:
  QORKweServices() = delete;

  /// Appends the contextual parameters that the publisher publishes, then those of the features it
  /// publishes, parents first (the list is not emptied first). E_INVALIDARG without publisher.
  static HRESULT ListContextualParameters(const QORIParmPublisher_var& publisher,
                                          QORListValQORBaseUnknown_var& parameters);
  /// 1 when the parameter belongs to a document and its relation reads a parameter of another document.
  static int IsContextual(const QORBaseUnknown_var& parameter);
  /// Takes the contextual parameter out of the outputs of its relation: it keeps its value and follows the
  /// other document no more. E_INVALIDARG for a parameter that is not contextual.
  static HRESULT BreakContextualValuation(const QORBaseUnknown_var& parameter);
};
