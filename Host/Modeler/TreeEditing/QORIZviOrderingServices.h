#pragma once
// The public checks of the ordering rules, as the library that registered them on the late type
// "QORZvrImplementServices" answers: S_OK when no rule is broken, S_FALSE when one is, with a message for
// each broken rule in the list when one is given.

#include "Host/Modeler/TreeEditing/QORZviRelativePosition.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIZviOrderingServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviOrderingServices);

 public:
  virtual HRESULT CheckValidity(const QORBaseUnknown_var& object, unsigned char stopAtFirst,
                                QORListValQORUnicodeString* messages = nullptr) = 0;
  virtual HRESULT CheckLink(const QORBaseUnknown_var& pointing, const QORBaseUnknown_var& pointed, const char* linkName,
                            QORListValQORUnicodeString* messages = nullptr) = 0;
  virtual HRESULT CheckMove(const QORBaseUnknown_var& object, const QORBaseUnknown_var& target,
                            QORZviRelativePosition position, unsigned char checkAggregation,
                            QORListValQORUnicodeString* messages = nullptr) = 0;
  virtual HRESULT CheckBlockMove(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& target,
                                 QORZviRelativePosition position, unsigned char checkAggregation,
                                 QORListValQORUnicodeString* messages = nullptr) = 0;
  virtual HRESULT CheckReplace(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing,
                               unsigned char checkAggregation, QORListValQORUnicodeString* messages = nullptr) = 0;
};
using QORIZviOrderingServices_var = QORHandle<QORIZviOrderingServices>;
