#pragma once
// In the browser the files of the data folder live in memory, copied from and to the page's
// IndexedDB. Once a file is written, PersistBrowserStorage starts the copy to IndexedDB (one
// transaction: a tab closed meanwhile keeps the old or the new files). On the desktop the file
// system is durable already and this does nothing.
namespace Engine {

void PersistBrowserStorage();

}  // namespace Engine
