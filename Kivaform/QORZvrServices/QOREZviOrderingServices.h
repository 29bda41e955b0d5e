#pragma once
// The public checks of the ordering rules, answered by the library's own. An extension of the late type
// "QORZvrImplementServices" that keeps nothing.

#include "Host/Modeler/TreeEditing/QORIZviOrderingServices.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZviOrderingServices : public QORIZviOrderingServices {
  QOR_CLASS(QOREZviOrderingServices);

 public:
  HRESULT CheckValidity(const QORBaseUnknown_var& object, unsigned char stopAtFirst,
                        QORListValQORUnicodeString* messages) override;
  HRESULT CheckLink(const QORBaseUnknown_var& pointing, const QORBaseUnknown_var& pointed, const char* linkName,
                    QORListValQORUnicodeString* messages) override;
  HRESULT CheckMove(const QORBaseUnknown_var& object, const QORBaseUnknown_var& target, QORZviRelativePosition position,
                    unsigned char checkAggregation, QORListValQORUnicodeString* messages) override;
  HRESULT CheckBlockMove(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& target,
                         QORZviRelativePosition position, unsigned char checkAggregation,
                         QORListValQORUnicodeString* messages) override;
  HRESULT CheckReplace(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing,
                       unsigned char checkAggregation, QORListValQORUnicodeString* messages) override;
};
