#pragma once

namespace velquin::app {

struct Edition;

/// The whole of a program's `main`.
int launch(int argc, char** argv, Edition (*makeEdition)());

} // namespace velquin::app
