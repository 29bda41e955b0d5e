#pragma once
// What the builder throws. Everything it throws is a std::exception whose what() is the whole message:
//
// - std::invalid_argument, its what() beginning "Workbench: ", for a use that cannot make what it asks for:
//   an element of the wrong kind, a pick that finds no cell, a handle whose part is closed, a move that the
//   ordering rules refuse.
// - HostError for an error of the host that a call meets: a file that cannot be opened or saved, a feature
//   that the modeller cannot build, a reference whose element is gone, an edit that the library refuses. It
//   is also the QORThrown that carries the host's error, for code that reacts to its class or reason:
//
//     try {
//       part.Save(path);
//     } catch (const Workbench::HostError& failure) {
//       const auto* error = dynamic_cast<const QORDocumentError*>(failure.Get());
//       if (error && error->GetReason() == QORDocumentError::Reason::Unwritable) ...
//     } catch (const std::exception& failure) {
//       std::puts(failure.what());
//     }

#include <stdexcept>

#include "Host/Runtime/QORError.h"

namespace Workbench {

class HostError : public std::runtime_error, public QORThrown {
 public:
  /// The error that `thrown` carries, its what() the error's whole message.
  explicit HostError(const QORThrown& thrown);
};

}  // namespace Workbench
