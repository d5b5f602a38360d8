#pragma once

// Puts the stored parts of an exam paper into the session's target document. Both throw Failure.

class QString;

namespace velquin::office {
class WordSession;
}

namespace velquin::toolbox {

/// Replaces the selection by the entry of this name, if "user.dot" has it.
void insertExamPart(office::WordSession& session, const QString& entryName);
/// Puts the sealing line into the header, and takes the rule and the shading off all headers.
void insertSealingLine(office::WordSession& session);

} // namespace velquin::toolbox
