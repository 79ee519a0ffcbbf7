#pragma once
// A port on 127.0.0.1 that nothing listens on, for tests of refused connections: bound
// once to let the system pick a free one, then released.

namespace platform::test {

int closedPort();

}  // namespace platform::test
