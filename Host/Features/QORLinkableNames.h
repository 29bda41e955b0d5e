#pragma once
// Names that find an object again from another document, through saving and opening: the identifier and
// file of the object's document, its container and its persistent identifier there. A link keeps such a
// name; changing the document it names re-points the link at the object of the same place in another
// document, and binding the name finds that object again.

#include <string>

#include "Host/Documents/QORIBindParameters.h"
#include "Host/Documents/QORIDocId.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"

/// The name of an object; empty for an object that cannot be found again (no linkable object, or none with
/// a persistent identifier).
QOROctets QORGetLinkableName(QORBaseUnknown* object);
/// The name of the object that a link attribute of a feature holds at `index`, even while that object's
/// document is not open; empty when the attribute holds no link to a feature.
QOROctets GetSpecObjectName(const QORISpecObject_var& feature, const QORISpecAttrKey_var& key, int index);
/// The identifier of the document that the name designates its object in; empty for bytes that are no name.
std::string QORGetDocIdOfName(const QOROctets& name);
/// Makes the name designate the object of the same container and persistent identifier in the document of
/// `document`; E_INVALIDARG for an empty or unreadable name, or no document.
HRESULT QORReplaceDocInfo(QOROctets& name, QORIDocId* document);
/// The object that the name designates, asked for the interface of that identifier. Its document is opened
/// from its file when it is not open, unless the parameters bind it in a document of their own, which the
/// name must then designate. Raises a QORBindError when nothing answers.
QORBaseUnknown_var QORBindInterface_B(const QOROctets& name, const QORIID& iid, QORIBindParameters* parameters);
