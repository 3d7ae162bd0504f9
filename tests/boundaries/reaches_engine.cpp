// Built with game/'s flags: the engine's headers are there.
#include "engine/core/node.h"

engine::Node* probeNode() { return engine::Node::create(); }
