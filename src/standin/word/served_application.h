/*
 * Declares how a WordApplication is turned into an office object.
 */
#pragma once

#include "standin/served_object.h"

namespace velquin::standin {

class WordApplication;

office::ObjectPtr serveApplication(WordApplication& application);

} // namespace velquin::standin
